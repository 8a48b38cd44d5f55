#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using InstanceId = std::int64_t;

/// Base of every engine object: a run-unique instance id, a name and liveness.
/// Ids start at 1, are never reused, and are what `Ref` resolves through.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceID() const { return id_; }
    const std::string& name() const { return name_; }
    /// Copies into the name's own buffer, so renaming a reused object costs no allocation
    /// once its buffer has held a name that long.
    virtual void SetName(std::string_view n) { name_.assign(n); }

    /// False once the object is destroyed (after the end-of-frame flush, or at once for an
    /// immediate destroy). The memory may still be readable until the flush.
    bool IsAlive() const { return alive_; }

    /// The live object with this id, or null. Every `Ref` read and handler call takes it,
    /// so it stays inline.
    static Object* FindById(InstanceId id);
    static bool IsAliveId(InstanceId id) { return FindById(id) != nullptr; }
    /// Number of live objects of every kind (for leak checks in tests).
    static std::size_t LiveCount();

    /// Objects outside the scene (assets) end here when `Destroy` is called on them;
    /// scene objects and components go through the world instead.
    virtual void DestroyDetached() {}

protected:
    /// Ends liveness: `Ref`s read null from now on. Called by the engine's destroy steps.
    void MarkDead();

private:
    friend class World;
    /// Brings a dead object back under the next id, as if it had just been made.
    void TakeNewId();

    InstanceId id_;
    std::string name_;
    bool alive_ = true;
};

/// Live objects by id in pages of consecutive ids, since ids are handed out in order and
/// never reused: a look-up is two index steps. A page whose objects are all gone leaves
/// the table and waits for the ids of a later page, so a long run of short-lived objects
/// neither grows the memory nor allocates pages. Main thread only.
class ObjectRegistry {
public:
    static constexpr int kPageBits = 12;
    struct Slots {
        Object* objects[std::size_t{1} << kPageBits] = {};
        std::size_t live = 0;
        Slots* nextSpare = nullptr;
    };
    static Object* Find(InstanceId id) {
        if (id <= 0) return nullptr;
        const std::size_t page = Page(id);
        if (page >= table_.count || !table_.pages[page]) return nullptr;
        return table_.pages[page]->objects[Slot(id)];
    }
    static void Add(InstanceId id, Object* o);
    static void Remove(InstanceId id);
    static std::size_t Live();

private:
    static std::size_t Page(InstanceId id) { return static_cast<std::size_t>(id) >> kPageBits; }
    static std::size_t Slot(InstanceId id) { return static_cast<std::size_t>(id) & ((std::size_t{1} << kPageBits) - 1); }
    // Constant-initialised and never destroyed: objects made or ended by other statics
    // find it at any time.
    struct Table {
        Slots** pages;
        std::size_t count;
        Slots* spare;  // emptied pages, every slot null
    };
    static inline constinit Table table_{};
};

inline Object* Object::FindById(InstanceId id) { return ObjectRegistry::Find(id); }

}  // namespace engine
