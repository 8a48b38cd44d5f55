/*
 * Listens for the start and end of a role's special skill through two handlers, which are later
 * found again by their keys alone.
 */
#include "battle/equipment/MaxSkillHooks.h"

#include <utility>

#include "battle/CharacterEventTP.h"

namespace MaxSkillHooks {

namespace {

using EventHandler = CharacterContrBase::EnemyActionEvent::Handler;

// Carries no function, so removal has to match on the key.
EventHandler KeyOnly(const engine::HandlerKey& key) {
    EventHandler h;
    h.key = key;
    return h;
}

}  // namespace

void Add(CharacterContrBase& role, Hook onBegin, Hook onEnd, engine::HandlerKey& beginKey, engine::HandlerKey& endKey) {
    EventHandler begin = CharacterContrBase::EnemyActionEvent::Make(std::move(onBegin));
    EventHandler end = CharacterContrBase::EnemyActionEvent::Make(std::move(onEnd));
    // Overwrites what the caller's keys held: adding twice with the same two variables loses the
    // means to remove the first pair.
    beginKey = begin.key;
    endKey = end.key;
    role.AddListening(CharacterEventTP::WillMaxSkill, begin);
    role.AddListening(CharacterEventTP::WillRemoveMaxSkill, end);
}

void Remove(CharacterContrBase& role, const engine::HandlerKey& beginKey, const engine::HandlerKey& endKey) {
    role.RemoveListening(CharacterEventTP::WillMaxSkill, KeyOnly(beginKey));
    role.RemoveListening(CharacterEventTP::WillRemoveMaxSkill, KeyOnly(endKey));
}

}  // namespace MaxSkillHooks
