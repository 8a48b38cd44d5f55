/*
 * Keeps one order per type in a mutex-guarded map; setting a type again replaces its order.
 */
#include "engine/core/ExecutionOrder.h"

#include <mutex>
#include <unordered_map>

namespace engine {
namespace {
std::mutex g_mutex;
std::unordered_map<std::type_index, int>& Orders() {
    static std::unordered_map<std::type_index, int> orders;
    return orders;
}
}  // namespace

void ExecutionOrder::Set(std::type_index type, int order) {
    std::lock_guard lock(g_mutex);
    Orders()[type] = order;
}

int ExecutionOrder::Get(std::type_index type) {
    std::lock_guard lock(g_mutex);
    // Uses find rather than indexing, so asking about an unset type adds no entry.
    auto it = Orders().find(type);
    return it == Orders().end() ? 0 : it->second;
}

}  // namespace engine
