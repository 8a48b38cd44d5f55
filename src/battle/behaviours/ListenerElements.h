#pragma once
#include <vector>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"

// Elements that wait for the character's own events: buffs added or removed, states
// stacked or lifted, casts ended. Each ignores an event whose arguments are missing or
// of another kind than the character raises, since a graph may reuse the number.

class OnAddBuffCharacterAction;
/// Passes on, with the buff, when a buff of the list is added.
struct OnAddBuffCharacterData : CharacterElementData<OnAddBuffCharacterData, OnAddBuffCharacterAction> {
    static constexpr const char* KindName = "OnAddBuffCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("BuffIDList", self.BuffIDList);
        io("IsListeningOne", self.IsListeningOne);
    }
    std::vector<int> BuffIDList;
    bool IsListeningOne = false;
};
class OnAddBuffCharacterAction : public BehaviourElementAction<OnAddBuffCharacterAction, OnAddBuffCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    void OnEvent(int id, const EventArgs& args);
    BusHandler handler;
};

class OnRemoveBuffCharacterAction;
/// Passes on when a buff of the list is asked to be removed.
struct OnRemoveBuffCharacterData : CharacterElementData<OnRemoveBuffCharacterData, OnRemoveBuffCharacterAction> {
    static constexpr const char* KindName = "OnRemoveBuffCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("BuffIDList", self.BuffIDList);
        io("IsListeningOne", self.IsListeningOne);
    }
    std::vector<int> BuffIDList;
    bool IsListeningOne = false;
};
class OnRemoveBuffCharacterAction
    : public BehaviourElementAction<OnRemoveBuffCharacterAction, OnRemoveBuffCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    void OnEvent(int id, const EventArgs& args);
    BusHandler handler;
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
class OnAddStateCharacterAction : public BehaviourElementAction<OnAddStateCharacterAction, OnAddStateCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;
    EventArgs StopArgs() const override;

private:
    void OnEvent(int id, const EventArgs& args);
    BusHandler handler;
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
class OnRemoveStateCharacterAction
    : public BehaviourElementAction<OnRemoveStateCharacterAction, OnRemoveStateCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;
    EventArgs StopArgs() const override;

private:
    void OnEvent(int id, const EventArgs& args);
    BusHandler handler;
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
class OnRemoveSkillCharacterAction
    : public BehaviourElementAction<OnRemoveSkillCharacterAction, OnRemoveSkillCharacterData> {
public:
    int curCount = 0;

protected:
    void RealizationElement() override;
    void Withdraw() override;
    EventArgs StopArgs() const override;

private:
    void OnEvent(int id, const EventArgs& args);
    BusHandler handler;
};
