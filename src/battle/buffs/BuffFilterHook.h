#pragma once
#include <cstdint>
#include <memory>

#include "battle/characters/CharacterContrBase.h"
#include "battle/buffs/BuffActionElementInterface.h"

/// A damage or HP filter that calls `method` of a pooled buff element action while the
/// action lives, and passes its value through otherwise. Made once per action and kept,
/// so that the same callback can be taken off again.
template <class TAction>
CharacterContrBase::DefenseFilters::Callback BuffFilterHook(
    TAction* action, std::int64_t (TAction::*method)(std::int64_t, CharacterContrBase*, int)) {
    std::weak_ptr<BuffActionElementInterface> self = action->weak_from_this();
    return CharacterContrBase::DefenseFilters::Make(
        [self, method](std::int64_t value, CharacterContrBase* who, int id) {
            auto alive = self.lock();
            return alive ? (static_cast<TAction&>(*alive).*method)(value, who, id) : value;
        });
}
