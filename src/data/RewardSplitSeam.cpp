/*
 * Holds three callbacks in a function-local static; setters replace them, and the readers test
 * them before each call and otherwise give 0 or false.
 */
#include "data/RewardSplitSeam.h"

#include "engine/core/Engine.h"

namespace {

struct Hooks {
    std::function<int()> mainLevel;
    std::function<int()> woodshed;
    std::function<bool(int)> charActivity;
};

Hooks& Get() {
    static Hooks hooks;
    // Registers the reset hook once, on first access. A reset clears all three callbacks, so they
    // must be installed again afterwards.
    static const bool hooked = [] {
        engine::AddResetHook([] { hooks = Hooks{}; });
        return true;
    }();
    (void)hooked;
    return hooks;
}

}  // namespace

void RewardSplitSeam::SetMainLevelNum(std::function<int()> fn) { Get().mainLevel = std::move(fn); }
void RewardSplitSeam::SetWoodshedLevel(std::function<int()> fn) { Get().woodshed = std::move(fn); }
void RewardSplitSeam::SetCharActivityEnded(std::function<bool(int)> fn) { Get().charActivity = std::move(fn); }

int RewardSplitSeam::MainLevelNum() { return Get().mainLevel ? Get().mainLevel() : 0; }
int RewardSplitSeam::WoodshedLevel() { return Get().woodshed ? Get().woodshed() : 0; }
bool RewardSplitSeam::HasParticipateCharActivity(int roleId) {
    return Get().charActivity && Get().charActivity(roleId);
}
