#pragma once
#include "engine/core/Delegate.h"

/// The three per-frame handler lists that the drivers invoke. Subscribers add and
/// remove their handlers on the fields directly.
struct FrameHandlers {
    engine::Delegate<void()> UpdateEventHandler;
    engine::Delegate<void()> FixedUpdateEventHandler;
    engine::Delegate<void()> LateUpdateEventHandler;

    /// Drops every subscriber of all three lists (at a restart).
    void ClearAll() {
        UpdateEventHandler.Clear();
        FixedUpdateEventHandler.Clear();
        LateUpdateEventHandler.Clear();
    }

    /// Invokes a list if it has subscribers. A throwing subscriber ends that list's
    /// invocation for this frame; the exception goes on to the engine, which logs it.
    static void InvokeIfAny(const engine::Delegate<void()>& d) {
        if (d.HasSubscribers()) d.Invoke();
    }
};
