/*
 * Waits for a buff, state or skill event that matches the element's data, then passes its message
 * on, in most cases with what was added or lifted. Each handler first checks the type and value of
 * the arguments and drops an event that does not fit. A listener meant for one event withdraws
 * before it passes on, so whatever the chain then triggers cannot reach it again.
 */
#include "battle/behaviours/ListenerElements.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

void OnAddBuffCharacterAction::OnEvent(int, const EventArgs& args) {
    const auto* buff = ArgPtr<BuffActionContr*>(args, 0);
    if (!data || !buff || !*buff || !Contains(data->BuffIDList, (*buff)->BuffID)) return;
    BuffActionContr* added = *buff;
    // If the chain adds another listed buff, this listener is already gone and does not fire
    // twice.
    if (data->IsListeningOne) Withdraw();
    RealizationElementEnd({added});
}

void OnRemoveBuffCharacterAction::OnEvent(int, const EventArgs& args) {
    const int* id = ArgPtr<int>(args, 0);
    if (!data || !id || !Contains(data->BuffIDList, *id)) return;
    if (data->IsListeningOne) Withdraw();
    RealizationElementEnd();
}

OnAddStateCharacterAction::EventArgs OnAddStateCharacterAction::StopArgs() const {
    return {static_cast<CharacterState>(data->State), data->Num};
}
void OnAddStateCharacterAction::OnEvent(int, const EventArgs& args) {
    const auto* state = ArgPtr<CharacterState>(args, 0);
    const int* holders = ArgPtr<int>(args, 1);
    // The holder count must equal `Num`: with `Num` 2, a third holder passes nothing on.
    if (!data || !state || !holders || static_cast<int>(*state) != data->State || *holders != data->Num) return;
    const auto* by = ArgPtr<BuffActionContr*>(args, 2);
    BuffActionContr* buff = by ? *by : nullptr;
    if (data->IsListeningOne) Withdraw();
    RealizationElementEnd({*state, data->Num, buff});
}

OnRemoveStateCharacterAction::EventArgs OnRemoveStateCharacterAction::StopArgs() const {
    return {static_cast<CharacterState>(data->State)};
}
void OnRemoveStateCharacterAction::OnEvent(int, const EventArgs& args) {
    // Camp changes travel under their own id, so only a lifted state reaches here.
    const auto* state = ArgPtr<CharacterState>(args, 0);
    if (!data || !state || static_cast<int>(*state) != data->State) return;
    const CharacterState lifted = *state;
    if (data->IsListeningOne) Withdraw();
    RealizationElementEnd({lifted});
}

void OnRemoveSkillCharacterAction::RealizationElement() {
    // Each start counts from 0, whatever an earlier use of this object left behind.
    curCount = 0;
    BehaviourEventAction::RealizationElement();
}
void OnRemoveSkillCharacterAction::Withdraw() {
    BehaviourEventAction::Withdraw();
    curCount = 0;
}
OnRemoveSkillCharacterAction::EventArgs OnRemoveSkillCharacterAction::StopArgs() const { return {data->SkillID}; }
void OnRemoveSkillCharacterAction::OnEvent(int, const EventArgs& args) {
    const int* id = ArgPtr<int>(args, 0);
    if (!data || !id || *id != data->SkillID) return;
    ++curCount;
    // Both values are copied because `data` is not read again once the element has stopped or
    // begun passing on.
    const bool all = data->IsSendMsgAll;
    const int skill = data->SkillID;
    if (data->ListeningCount > 0 && curCount >= data->ListeningCount) {
        // With `ListeningCount` 3, the third matching removal ends the listening. The quiet form
        // passes on here through `StopAction`; the other still sends its third message below.
        Unlisten(EventId, Handler());
        if (!all) StopAction(true);
    }
    if (all) RealizationElementEnd({skill});
}
