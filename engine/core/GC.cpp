/*
 * Counts collection requests in an atomic, so concurrent calls lose no count.
 */
#include "engine/core/GC.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_collects{0};
}  // namespace

void GC::Collect() { ++g_collects; }
int GC::CollectCount() { return g_collects; }
void GC::Reset() { g_collects = 0; }

}  // namespace engine
