#pragma once
#include "framework/FrameHandlers.h"
#include "framework/SingletonBehaviour.h"

/// A driver whose handlers run before every other per-frame component.
class ExecutionFirstGameDriver : public NuvoFramework::Singleton::SingletonBehaviour<ExecutionFirstGameDriver>,
                                 public FrameHandlers {
public:
    /// Its place in the engine's execution order.
    static constexpr int kExecutionOrder = -32000;
    ExecutionFirstGameDriver();

protected:
    void Update() override { InvokeIfAny(UpdateEventHandler); }
    void FixedUpdate() override { InvokeIfAny(FixedUpdateEventHandler); }
    void LateUpdate() override { InvokeIfAny(LateUpdateEventHandler); }
};
