#include "framework/ExecutionFirstGameDriver.h"

#include "engine/core/ExecutionOrder.h"

ExecutionFirstGameDriver::ExecutionFirstGameDriver() {
    // The project setting that orders this driver first; the engine reads it when the
    // component is attached, which is after construction.
    static const bool ordered = [] {
        engine::ExecutionOrder::Set<ExecutionFirstGameDriver>(kExecutionOrder);
        return true;
    }();
    (void)ordered;
}
