#pragma once
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/GameDriver.h"

namespace NuvoFramework::Persistent {

/// An instance mode's hold on the frame while installed: its update on every frame, and
/// its start one frame after the install. A later uninstall or reinstall cancels a start
/// still waiting, and so does dropping the manager (`TManager` is a singleton). Main
/// thread only.
template <class TManager>
class InstanceFrameHooks {
protected:
    using Start = void (*)(TManager&);

    /// Subscribes `update` and starts `start` on the next frame.
    void HookFrames(void (TManager::*update)(), Start start) {
        TManager& self = static_cast<TManager&>(*this);
        updateKey_ = GameDriver::Instance()->UpdateEventHandler.Add([&self, update] { (self.*update)(); });
        hooked_ = true;
        GameDriver::Instance()->StartRoutine(StartNextFrame(++generation_, start));
    }
    /// Cancels a start still waiting and drops the update; false when nothing was hooked.
    bool UnhookFrames() {
        ++generation_;
        if (!hooked_) return false;
        if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey_);
        hooked_ = false;
        return true;
    }
    bool FramesHooked() const { return hooked_; }

private:
    static engine::Routine StartNextFrame(int generation, Start start) {
        co_await engine::NextFrame{};
        if (!TManager::HasInstance()) co_return;
        TManager& self = TManager::Instance();
        const InstanceFrameHooks& hooks = self;
        if (hooks.generation_ != generation || !hooks.hooked_) co_return;
        start(self);
    }

    bool hooked_ = false;
    int generation_ = 0;
    engine::HandlerKey updateKey_{};
};

}  // namespace NuvoFramework::Persistent
