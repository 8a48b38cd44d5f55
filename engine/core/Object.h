#pragma once
#include <cstdint>
#include <string>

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
    virtual void SetName(std::string n) { name_ = std::move(n); }

    /// False once the object is destroyed (after the end-of-frame flush, or at once for an
    /// immediate destroy). The memory may still be readable until the flush.
    bool IsAlive() const { return alive_; }

    /// The live object with this id, or null.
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
    InstanceId id_;
    std::string name_;
    bool alive_ = true;
};

}  // namespace engine
