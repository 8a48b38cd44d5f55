#pragma once
#include <map>
#include <vector>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"

// Elements that shape a graph's flow: counting and combining messages, waiting, and
// stopping another element of the same list.

class ListeningMsgNumCharacterAction;
/// Passes on when it starts counting and again at the `Count`th `Msg`.
struct ListeningMsgNumCharacterData
    : CharacterElementData<ListeningMsgNumCharacterData, ListeningMsgNumCharacterAction> {
    static constexpr const char* KindName = "ListeningMsgNumCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("MsgTp", self.MsgTp);
        io("Msg", self.Msg);
        io("Count", self.Count);
    }
    /// A `CharacterEventTP`; kept, not read.
    int MsgTp = -1;
    int Msg = -1;
    int Count = 0;
};
class ListeningMsgNumCharacterAction
    : public BehaviourElementAction<ListeningMsgNumCharacterAction, ListeningMsgNumCharacterData> {
public:
    int curCount = 0;

protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    void OnMsg(int id, const EventArgs& args);
    BusHandler handler;
};

/// The fields and the listening of the kinds that hear every id of a list while they run.
template <class TData, class TAction>
struct MsgListCharacterData : CharacterElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("MergeMsg", self.MergeMsg);
    }
    std::vector<int> MergeMsg;
};
template <class TAction, class TData>
class MsgListCharacterAction : public BehaviourElementAction<TAction, TData> {
public:
    using EventArgs = typename BehaviourElementAction<TAction, TData>::EventArgs;

protected:
    virtual void OnMsg(int id, const EventArgs& args) = 0;
    void RealizationElement() override {
        for (int id : this->data->MergeMsg) this->Listen(id, Handler());
    }
    void Withdraw() override {
        for (int id : this->data->MergeMsg) this->Unlisten(id, Handler());
    }

private:
    const auto& Handler() { return this->Bus(handler, &MsgListCharacterAction::OnMsg); }
    typename BehaviourElementAction<TAction, TData>::BusHandler handler;
};

class MergeMsgCharacterAction;
/// Passes on once every id of the list has arrived, in any order and number.
struct MergeMsgCharacterData : MsgListCharacterData<MergeMsgCharacterData, MergeMsgCharacterAction> {
    static constexpr const char* KindName = "MergeMsgCharacterData";
};
class MergeMsgCharacterAction : public MsgListCharacterAction<MergeMsgCharacterAction, MergeMsgCharacterData> {
public:
    /// Times each id arrived since the element began listening.
    std::map<int, int> MsgDic;

protected:
    void Withdraw() override;

private:
    void OnMsg(int id, const EventArgs& args) override;
};

class MsgRelayCharacterAction;
/// Passes on at the first of the ids to arrive.
struct MsgRelayCharacterData : MsgListCharacterData<MsgRelayCharacterData, MsgRelayCharacterAction> {
    static constexpr const char* KindName = "MsgRelayCharacterData";
};
class MsgRelayCharacterAction : public MsgListCharacterAction<MsgRelayCharacterAction, MsgRelayCharacterData> {
    void OnMsg(int id, const EventArgs& args) override;
};

class WaitTimeCharacterAction;
/// Passes on `time` seconds of the character's clock after its work begins.
struct WaitTimeCharacterData : CharacterElementData<WaitTimeCharacterData, WaitTimeCharacterAction> {
    static constexpr const char* KindName = "WaitTimeCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("time", self.time);
    }
    float time = 0;
};
class WaitTimeCharacterAction : public BehaviourElementAction<WaitTimeCharacterAction, WaitTimeCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    void End();
    DelayFunc end;
};

class StopAtionCharacterAction;
/// Stops the element at `ActionIndex` of its own list, then passes on.
struct StopAtionCharacterData : CharacterElementData<StopAtionCharacterData, StopAtionCharacterAction> {
    static constexpr const char* KindName = "StopAtionCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("ActionIndex", self.ActionIndex);
        io("IsToNext", self.IsToNext);
    }
    /// A position outside its list, or its own, is reported; the stop then does what the
    /// run time does with it (nothing outside the list).
    void CheckChain(const ElementPlace& place) override;
    int ActionIndex = 0;
    /// Whether the stopped element passes on.
    bool IsToNext = false;
};
class StopAtionCharacterAction : public BehaviourOnceAction<StopAtionCharacterAction, StopAtionCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};
