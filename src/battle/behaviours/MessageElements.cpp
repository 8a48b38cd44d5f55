/*
 * Runs graph elements that end on a message count, a set of messages, a single message or a delay,
 * and one that stops a neighbour in its list. Message handlers do nothing without data. Merging
 * and relaying withdraw their listeners before they pass on, so the pass-on runs with this element
 * no longer listening.
 */
#include "battle/behaviours/MessageElements.h"

#include <algorithm>
#include <string>

#include "data/battledata/BattleDataValue.h"

void ListeningMsgNumCharacterAction::RealizationElement() {
    curCount = 0;
    Listen(data->Msg, Bus(handler, &ListeningMsgNumCharacterAction::OnMsg));
    RealizationElementEnd();
}
void ListeningMsgNumCharacterAction::Withdraw() {
    Unlisten(data->Msg, Bus(handler, &ListeningMsgNumCharacterAction::OnMsg));
}
void ListeningMsgNumCharacterAction::OnMsg(int, const EventArgs&) {
    if (!data) return;
    // A Count of 0 or less acts as 1, so the first message ends it; with Count 3 the third does.
    if (++curCount >= std::max(1, data->Count)) StopAction(true);
}

void MergeMsgCharacterAction::Withdraw() {
    MsgListCharacterAction::Withdraw();
    // Emptied so that a later run has to hear the ids afresh.
    MsgDic.clear();
}
void MergeMsgCharacterAction::OnMsg(int id, const EventArgs&) {
    if (!data) return;
    // Repeats raise the tally but not the size: for ids 5 and 7, hearing 5, 5, 7 gives sizes 1, 1,
    // 2 and ends at the 7.
    ++MsgDic[id];
    if (MsgDic.size() < data->MergeMsg.size()) return;
    Withdraw();
    RealizationElementEnd();
}

void MsgRelayCharacterAction::OnMsg(int, const EventArgs&) {
    if (!data) return;
    Withdraw();
    RealizationElementEnd();
}

void WaitTimeCharacterAction::RealizationElement() {
    if (CharacterActionControl* c = Character()) c->AddDelayFunc(data->time, Delay(end, &WaitTimeCharacterAction::End));
}
void WaitTimeCharacterAction::Withdraw() {
    if (CharacterActionControl* c = Character()) c->RemoveDelayFunc(Delay(end, &WaitTimeCharacterAction::End));
}
void WaitTimeCharacterAction::End() { RealizationElementEnd(); }

void StopAtionCharacterData::CheckChain(const ElementPlace& place) {
    CharacterElementDataBase::CheckChain(place);
    // At position 1 of a list of 3, indexes -1 and 3 are outside, 1 is the element itself, and 0
    // and 2 pass without a report.
    const bool outside = ActionIndex < 0 || static_cast<std::size_t>(ActionIndex) >= place.count;
    if (!outside && static_cast<std::size_t>(ActionIndex) != place.position) return;
    BattleDataValue::ReportChainFault(
        place, TypeName, "ActionIndex", std::to_string(ActionIndex),
        outside ? "超出它的列表 (共" + std::to_string(place.count) + "个), 不停任何元素" : std::string("指向自己"));
}

void StopAtionCharacterAction::Act(CharacterActionControl& c) {
    if (c.ActionMananger) c.ActionMananger->StopActionElement(data->ActionIndex, ActionType(), data->IsToNext);
}
