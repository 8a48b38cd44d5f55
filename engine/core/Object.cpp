#include "engine/core/Object.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/ThreadCheck.h"

namespace engine {
namespace {

InstanceId g_nextId = 1;

// Live objects by id in pages of consecutive ids, since ids are handed out in order and
// never reused: a look-up is two index steps, which every `Ref` read takes. A page whose
// objects are all gone is freed, so a long run of short-lived objects costs no memory.
class Registry {
public:
    // Never destroyed: objects held by statics end after every static of this file.
    static Registry& Get() {
        static Registry* registry = new Registry;
        return *registry;
    }
    void Add(InstanceId id, Object* o) {
        const std::size_t page = Page(id);
        if (page >= pages_.size()) pages_.resize(page + 1);
        if (!pages_[page]) pages_[page] = std::make_unique<Slots>();
        Slots& slots = *pages_[page];
        slots.objects[Slot(id)] = o;
        ++slots.live;
        ++live_;
    }
    void Remove(InstanceId id) {
        const std::size_t page = Page(id);
        if (page >= pages_.size() || !pages_[page] || !pages_[page]->objects[Slot(id)]) return;
        Slots& slots = *pages_[page];
        slots.objects[Slot(id)] = nullptr;
        --live_;
        // The page of the next id stays: new objects are about to fill it.
        if (--slots.live == 0 && page != Page(g_nextId)) pages_[page].reset();
    }
    Object* Find(InstanceId id) const {
        if (id <= 0) return nullptr;
        const std::size_t page = Page(id);
        if (page >= pages_.size() || !pages_[page]) return nullptr;
        return pages_[page]->objects[Slot(id)];
    }
    std::size_t Live() const { return live_; }

private:
    static constexpr int kPageBits = 12;
    struct Slots {
        std::array<Object*, std::size_t{1} << kPageBits> objects{};
        std::size_t live = 0;
    };
    static std::size_t Page(InstanceId id) { return static_cast<std::size_t>(id) >> kPageBits; }
    static std::size_t Slot(InstanceId id) { return static_cast<std::size_t>(id) & ((std::size_t{1} << kPageBits) - 1); }

    std::vector<std::unique_ptr<Slots>> pages_;
    std::size_t live_ = 0;
};

}  // namespace

Object::Object() : id_(g_nextId++) {
    AssertMainThread();
    Registry::Get().Add(id_, this);
}

Object::~Object() {
    if (alive_) Registry::Get().Remove(id_);
}

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    Registry::Get().Remove(id_);
}

Object* Object::FindById(InstanceId id) { return Registry::Get().Find(id); }

std::size_t Object::LiveCount() { return Registry::Get().Live(); }

}  // namespace engine
