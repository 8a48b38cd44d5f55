#pragma once
#include <functional>

#include "battle/characters/CharacterContrBase.h"

/// The pair of hooks an equipment puts on its role's special skill: one as the skill
/// starts, one as it ends. Main thread only.
namespace MaxSkillHooks {

using Hook = std::function<void(int, const CharacterContrBase::EventArgs&)>;

/// Hooks `onBegin` and `onEnd` on `role`; the keys written take them off again.
void Add(CharacterContrBase& role, Hook onBegin, Hook onEnd, engine::HandlerKey& beginKey, engine::HandlerKey& endKey);
/// Takes the two hooks of those keys off `role`.
void Remove(CharacterContrBase& role, const engine::HandlerKey& beginKey, const engine::HandlerKey& endKey);

}  // namespace MaxSkillHooks
