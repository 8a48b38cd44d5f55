#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "data/community/LevelledBuilding.h"
#include "engine/core/Time.h"
#include "framework/GameDriverTick.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

/// A levelled building that fills its store in whole production steps, also while the
/// game is closed, up to a capacity, and is emptied by a claim. The credit always comes
/// from the game-clock seconds since `Timestamp`; the per-frame tick only decides when to
/// look. `T` supplies, for a level row:
/// - `ProductStep(row)`: seconds of one step (at least 1);
/// - `ProductAdd(row)`: what one step adds (positive);
/// - `Capacity(row)`: the cap of the store;
/// - `TickSpeed()`: how fast the per-frame counter runs (1 unless sped up);
/// - `CarryLeftover` (true): the counter restarts at the seconds a credit left over.
/// `M` holds `CurrentContent` and `Timestamp`. Main thread only.
template <class T, class M, class Row>
class ProducingBuilding : public LevelledBuilding<T, M, Row> {
public:
    static constexpr bool HasMaxState = true;
    static constexpr bool CarryLeftover = false;

    /// Seconds the per-frame counter has run since the last tick.
    float sInerval = 0;
    /// The current row's `ProductInterval`: the counter's length of one tick.
    float sMaxInerVal = 0;

    float TickSpeed() const { return 1; }

    bool IsFullContent() const {
        const M* data = this->LocalData();
        const Row* row = this->GetCurrentBuildCFG();
        return data && row && data->CurrentContent >= this->Self().Capacity(*row);
    }
    bool MaxState() const { return IsFullContent(); }
    bool IsMainRed() const { return IsFullContent() || this->RedUpgrade(); }

    /// Adds `value` to the store, capped; true when the store is (or becomes) full.
    /// An already full store is left as it is and not flagged.
    bool AddContentReward(int value) {
        M& data = this->Data();
        const Row* row = this->GetCurrentBuildCFG();
        const int cap = row ? this->Self().Capacity(*row) : 0;
        if (data.CurrentContent >= cap) return true;
        data.SaveFlag();
        if (static_cast<std::int64_t>(data.CurrentContent) + value < cap) {
            data.CurrentContent += value;
            return false;
        }
        data.CurrentContent = cap;
        this->BroadcastRefresh(T::ID);
        return true;
    }
    /// Empties the store after a claim; the caller credits what it held. Production goes
    /// on from the last credited step.
    void GetCurrentContentReward() {
        M& data = this->Data();
        data.CurrentContent = 0;
        this->BroadcastRefresh(T::ID);
        data.SaveFlag();
    }
    /// Credits the whole steps since `Timestamp`, at most one fill counted from empty.
    /// Time spent full is not banked.
    void RefreshReward() {
        M& data = this->Data();
        const std::int64_t now = TimeTools::GetTimeStamp();
        if (IsFullContent()) {
            data.Timestamp = now;
        } else if (const Row* row = this->GetCurrentBuildCFG()) {
            const int step = this->Self().ProductStep(*row);
            const int add = this->Self().ProductAdd(*row);
            // Both are divisors below: a broken row produces nothing rather than fault.
            if (step < 1 || add < 1) {
                Log::Error("Building " + std::to_string(T::ID) + ": level " + std::to_string(this->Level()) +
                               " has no positive production step (" + std::to_string(step) + " s, " +
                               std::to_string(add) + " each)",
                           LogColor::red);
            } else {
                const std::int64_t fill = static_cast<std::int64_t>(this->Self().Capacity(*row) / add) * step;
                const std::int64_t c = std::min(fill, now - data.Timestamp);
                if (c >= step) {
                    const std::int64_t left = c % step;
                    if constexpr (T::CarryLeftover) sInerval = static_cast<float>(left);
                    AddContentReward(static_cast<int>(add * (c / step)));
                    data.Timestamp = now - left;
                }
            }
        }
        data.SaveFlag();
    }
    /// The new level's tick length; its output and capacity apply from the next credit.
    void OnLevelup() {
        if (const Row* row = this->GetCurrentBuildCFG()) sMaxInerVal = static_cast<float>(row->ProductInterval);
        this->BroadcastRefresh(T::ID);
    }
    void OnUninstall() { StopTicking(); }

protected:
    /// Hangs the production tick on the driver, once however often production starts.
    void StartTicking() {
        tick_.Start([this] { this->Self().onUpdate(); });
    }
    void StopTicking() { tick_.Stop(); }
    /// Runs the counter by this frame; true when a tick is due (the counter restarts).
    bool CountTick() {
        sInerval += engine::Time::deltaTime() * this->Self().TickSpeed();
        if (sInerval < sMaxInerVal) return false;
        sInerval = 0;
        return true;
    }

private:
    GameDriverTick tick_;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ProducingBuilding;
