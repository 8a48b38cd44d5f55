#pragma once
#include <functional>

#include "engine/core/Ref.h"

class BattleSkillControl;

/// What a cast calls when it ends, for an owner that may be gone by then. A method named
/// among `Known` becomes part of the handler's type, so the handler holds the reference
/// alone and fits in its function's own room: the casts of every frame start without a
/// heap allocation. Any other method is held beside it.
template <auto... Known, class Owner, class Method>
std::function<void(BattleSkillControl*)> CastEndHook(Owner* owner, Method remove) {
    const engine::Ref<Owner> self(owner);
    std::function<void(BattleSkillControl*)> hook;
    const auto bind = [&]<auto Remove>() {
        hook = [self](BattleSkillControl* cast) {
            if (self) (self.get()->*Remove)(cast);
        };
        return true;
    };
    if (!((remove == Known && bind.template operator()<Known>()) || ...))
        hook = [self, remove](BattleSkillControl* cast) {
            if (self) (self.get()->*remove)(cast);
        };
    return hook;
}
