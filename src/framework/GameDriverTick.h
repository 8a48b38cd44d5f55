#pragma once
#include <functional>
#include <optional>

#include "engine/core/Delegate.h"
#include "framework/GameDriver.h"

/// One handler on the driver's per-frame update list, owned: starting it again replaces
/// it, and it leaves the list when stopped or destroyed. Main thread only.
class GameDriverTick {
public:
    GameDriverTick() = default;
    GameDriverTick(const GameDriverTick&) = delete;
    GameDriverTick& operator=(const GameDriverTick&) = delete;
    ~GameDriverTick() { Stop(); }

    void Start(std::function<void()> onUpdate) {
        Stop();
        key_ = GameDriver::Instance()->UpdateEventHandler.Add(std::move(onUpdate));
    }
    void Stop() {
        // A restart may have dropped the driver, and its handlers with it.
        if (key_ && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(*key_);
        key_.reset();
    }
    bool Running() const { return key_.has_value(); }

private:
    std::optional<engine::HandlerKey> key_;
};
