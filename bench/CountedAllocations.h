// A bench that links this unit counts every heap allocation of its program: the global
// operator new and delete are replaced here, once for all the benches that count.
#pragma once

namespace bench {

/// Every allocation of the program so far, the pool's threads included.
long long Allocations();
/// The calling thread's own allocations so far: a pass's on the main thread alone.
long long ThreadAllocations();

/// Called on every allocation, on the allocating thread, before the memory is taken;
/// nullptr (the default) calls nothing. It must not allocate, or guard itself if it does.
using AllocationHook = void (*)();
void SetAllocationHook(AllocationHook hook);

}  // namespace bench
