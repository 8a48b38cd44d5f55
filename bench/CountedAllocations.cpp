/*
 * Replaces global operator new and delete with malloc and free versions that count. Each counted
 * request passes through Count, which raises a program-wide total and the calling thread's own,
 * then runs the hook if one is set. Frees leave both totals alone, so they only grow.
 */
#include "CountedAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocations{0};
thread_local long long t_allocations = 0;
std::atomic<bench::AllocationHook> g_hook{nullptr};

void Count() {
    // Relaxed order is enough: the total guards no other data.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
    if (auto hook = g_hook.load(std::memory_order_relaxed)) hook();
}
}  // namespace

namespace bench {
long long Allocations() { return g_allocations.load(std::memory_order_relaxed); }
long long ThreadAllocations() { return t_allocations; }
void SetAllocationHook(AllocationHook hook) { g_hook.store(hook, std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t size) {
    Count();
    // malloc(0) may return null, which would look like failure here.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Counted by the form it forwards to, so once.
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// The sized forms forward to the plain ones: one place frees what the counted new took.
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { ::operator delete[](p); }
