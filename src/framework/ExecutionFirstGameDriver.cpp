#include "framework/ExecutionFirstGameDriver.h"

#include "engine/core/ExecutionOrder.h"

namespace {
// The project setting that orders this driver first.
const bool kOrdered = [] {
    engine::ExecutionOrder::Set<ExecutionFirstGameDriver>(ExecutionFirstGameDriver::kExecutionOrder);
    return true;
}();
}  // namespace
