#pragma once
#include <vector>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"

// Elements that wait for the character's own events: buffs added or removed, states
// stacked or lifted, casts ended. Each ignores an event whose arguments are missing or
// of another kind than the character raises, since a graph may reuse the number.

/// The fields of the buff listeners: the buffs heard, and whether the first one ends it.
template <class TData, class TAction>
struct BuffListenerData : CharacterElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("BuffIDList", self.BuffIDList);
        io("IsListeningOne", self.IsListeningOne);
    }
    std::vector<int> BuffIDList;
    bool IsListeningOne = false;
};

class OnAddBuffCharacterAction;
/// Passes on, with the buff, when a buff of the list is added.
struct OnAddBuffCharacterData : BuffListenerData<OnAddBuffCharacterData, OnAddBuffCharacterAction> {
    static constexpr const char* KindName = "OnAddBuffCharacterData";
};
class OnAddBuffCharacterAction
    : public BehaviourEventAction<OnAddBuffCharacterAction, OnAddBuffCharacterData, CharacterEventTP::AddBuff> {
    void OnEvent(int id, const EventArgs& args) override;
};

class OnRemoveBuffCharacterAction;
/// Passes on when a buff of the list is asked to be removed.
struct OnRemoveBuffCharacterData : BuffListenerData<OnRemoveBuffCharacterData, OnRemoveBuffCharacterAction> {
    static constexpr const char* KindName = "OnRemoveBuffCharacterData";
};
class OnRemoveBuffCharacterAction : public BehaviourEventAction<OnRemoveBuffCharacterAction, OnRemoveBuffCharacterData,
                                                                CharacterEventTP::RemoveBuff> {
    void OnEvent(int id, const EventArgs& args) override;
};

class OnAddStateCharacterAction;
/// Passes on (state, `Num`, buff) when the state reaches exactly `Num` holders.
struct OnAddStateCharacterData : CharacterElementData<OnAddStateCharacterData, OnAddStateCharacterAction> {
    static constexpr const char* KindName = "OnAddStateCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("State", self.State);
        io("Num", self.Num);
        io("IsListeningOne", self.IsListeningOne);
    }
    /// A `CharacterState`.
    int State = 0;
    int Num = 1;
    bool IsListeningOne = false;
};
class OnAddStateCharacterAction : public BehaviourEventAction<OnAddStateCharacterAction, OnAddStateCharacterData,
                                                              CharacterEventTP::AddState, false> {
    EventArgs StopArgs() const override;
    void OnEvent(int id, const EventArgs& args) override;
};

class OnRemoveStateCharacterAction;
/// Passes on (state) at every removal of one holder of the state.
struct OnRemoveStateCharacterData : CharacterElementData<OnRemoveStateCharacterData, OnRemoveStateCharacterAction> {
    static constexpr const char* KindName = "OnRemoveStateCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("State", self.State);
        io("IsListeningOne", self.IsListeningOne);
    }
    /// A `CharacterState`.
    int State = 0;
    bool IsListeningOne = false;
};
class OnRemoveStateCharacterAction : public BehaviourEventAction<OnRemoveStateCharacterAction,
                                                                 OnRemoveStateCharacterData, CharacterEventTP::RemoveState> {
    EventArgs StopArgs() const override;
    void OnEvent(int id, const EventArgs& args) override;
};

class OnRemoveSkillCharacterAction;
/// Counts the ends of the skill's casts: passes on (skill id) at each, or once at the
/// last counted one, and stops listening after `ListeningCount` (0 or less: never).
struct OnRemoveSkillCharacterData : CharacterElementData<OnRemoveSkillCharacterData, OnRemoveSkillCharacterAction> {
    static constexpr const char* KindName = "OnRemoveSkillCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("SkillID", self.SkillID);
        io("ListeningCount", self.ListeningCount);
        io("IsSendMsgAll", self.IsSendMsgAll);
    }
    int SkillID = 0;
    int ListeningCount = 1;
    bool IsSendMsgAll = true;
};
class OnRemoveSkillCharacterAction : public BehaviourEventAction<OnRemoveSkillCharacterAction,
                                                                 OnRemoveSkillCharacterData, CharacterEventTP::RemoveSkill,
                                                                 false> {
public:
    int curCount = 0;

protected:
    void RealizationElement() override;
    void Withdraw() override;
    EventArgs StopArgs() const override;
    void OnEvent(int id, const EventArgs& args) override;
};
