#include "engine/platform/WorkOrder.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> g_mainPlaces{0};
thread_local WorkOrder::Scope* t_scope = nullptr;
}  // namespace

WorkOrder::Key WorkOrder::Next() {
    if (!t_scope) return Key{g_mainPlaces.fetch_add(1)};
    Key key = t_scope->key_;
    key.push_back(t_scope->children_++);
    return key;
}

WorkOrder::Scope::Scope(Key key) : key_(std::move(key)), outer_(t_scope) { t_scope = this; }

WorkOrder::Scope::~Scope() { t_scope = outer_; }

void WorkOrder::Reset() { g_mainPlaces = 0; }

}  // namespace engine
