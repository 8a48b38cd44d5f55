#pragma once
#include <functional>

#include "engine/core/Ref.h"

class BattleSkillControl;

/// What a cast calls when it ends, for an owner that may be gone by then. The owner's
/// method is part of the handler's type, so the handler holds the reference alone and
/// fits in its function's own room: the casts of every frame start without a heap
/// allocation.
template <auto Remove, class Owner>
std::function<void(BattleSkillControl*)> CastEndHook(Owner* owner) {
    return [self = engine::Ref<Owner>(owner)](BattleSkillControl* cast) {
        if (self) (self.get()->*Remove)(cast);
    };
}
