#include "engine/core/Object.h"

#include <unordered_map>

#include "engine/core/ThreadCheck.h"

namespace engine {
namespace {

InstanceId g_nextId = 1;

std::unordered_map<InstanceId, Object*>& Registry() {
    static std::unordered_map<InstanceId, Object*> registry;
    return registry;
}

}  // namespace

Object::Object() : id_(g_nextId++) {
    AssertMainThread();
    Registry().emplace(id_, this);
}

Object::~Object() {
    if (alive_) Registry().erase(id_);
}

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    Registry().erase(id_);
}

Object* Object::FindById(InstanceId id) {
    auto& r = Registry();
    auto it = r.find(id);
    return it == r.end() ? nullptr : it->second;
}

std::size_t Object::LiveCount() { return Registry().size(); }

}  // namespace engine
