#include "battle/behaviours/MessageElements.h"

#include <algorithm>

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
    if (++curCount >= std::max(1, data->Count)) StopAction(true);
}

void MergeMsgCharacterAction::Withdraw() {
    MsgListCharacterAction::Withdraw();
    MsgDic.clear();
}
void MergeMsgCharacterAction::OnMsg(int id, const EventArgs&) {
    if (!data) return;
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

void StopAtionCharacterAction::Act(CharacterActionControl& c) {
    if (c.ActionMananger) c.ActionMananger->StopActionElement(data->ActionIndex, ActionType(), data->IsToNext);
}
