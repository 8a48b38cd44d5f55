/*
 * Remembers one thread id, at first that of the thread initializing this global, and compares
 * callers with it; the atomic permits concurrent checks.
 */
#include "engine/core/ThreadCheck.h"

#include <atomic>
#include <cassert>
#include <thread>

namespace engine {
namespace {
std::atomic<std::thread::id> g_main{std::this_thread::get_id()};
}

void BindMainThread() { g_main = std::this_thread::get_id(); }
bool IsMainThread() { return g_main.load() == std::this_thread::get_id(); }
void AssertMainThread() { assert(IsMainThread() && "scene objects are main-thread only"); }

}  // namespace engine
