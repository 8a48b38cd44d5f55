#include "battle/behaviours/BuffBehaviourElements.h"

#include <algorithm>
#include <memory>

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Adds each of `wanted` not yet in `held` through `add`, recording in `record` only
/// what the character took (it refuses while dead), so an undo withdraws nothing else.
template <class T, class Add>
void AddMissing(const std::vector<T>& wanted, const std::vector<T>& held, std::vector<T>& record, Add add) {
    record.clear();
    for (const T& value : wanted) {
        if (Contains(held, value)) continue;
        add(value);
        if (Contains(held, value)) record.push_back(value);
    }
}

}  // namespace

void ResistanceBuffCharacterAction::Apply(CharacterActionControl& c) {
    AddMissing(data->BuffID, c.resistanceBuffList, resistanceBuffList, [&](int id) { c.AddResistanceBuff(id); });
}
void ResistanceBuffCharacterAction::Undo(CharacterActionControl& c) {
    for (int id : resistanceBuffList) c.RemoveResistanceBuff(id);
    resistanceBuffList.clear();
}

void ResistanceStateCharacterAction::Apply(CharacterActionControl& c) {
    std::vector<CharacterState> wanted;
    for (int s : data->State) wanted.push_back(static_cast<CharacterState>(s));
    AddMissing(wanted, c.resistanceStateList, resistanceStateList,
               [&](CharacterState s) { c.AddResistanceState(s); });
}
void ResistanceStateCharacterAction::Undo(CharacterActionControl& c) {
    for (CharacterState s : resistanceStateList) c.RemoveResistanceState(s);
    resistanceStateList.clear();
}

void RemoveResistanceStateCharacterAction::Act(CharacterActionControl& c) {
    for (int s : data->State) c.RemoveResistanceState(static_cast<CharacterState>(s));
}

void RemoveAllBuffCharacterAction::Act(CharacterActionControl& c) {
    if (c.buffManager) c.buffManager->RemoveAllBuffAction();
}

void DelBuffLifeTimeCharacterAction::Act(CharacterActionControl& c) {
    const auto* arg = ArgPtr<BuffActionContr*>(paramStart, 0);
    if (!arg || !*arg || !c.buffManager) return;
    // The trigger's buff may have ended (and its object gone to another host) during the
    // delay: only a buff the character still holds is touched.
    const auto& held = c.buffManager->Buffs();
    const bool onHost = std::any_of(held.begin(), held.end(), [&](const auto& b) { return b.get() == *arg; });
    if (onHost && !(*arg)->IsDestroy() && (*arg)->BuffID == data->BuffID) (*arg)->DelLifeTime(data->DelTime);
}

void StateLifeTimeCharacterAction::Act(CharacterActionControl& c) {
    if (!c.buffManager) return;
    // Taken first: a buff shortened to nothing may leave the list.
    const std::vector<std::shared_ptr<BuffActionContr>> buffs = c.buffManager->Buffs();
    for (const auto& buff : buffs) {
        if (!buff || buff->IsDestroy() || !Contains(data->State, static_cast<int>(buff->State))) continue;
        const float life = buff->LifeTime();
        buff->DelLifeTime(data->UseNum ? data->Time + life : (1 - data->TimePre) * life);
    }
}
