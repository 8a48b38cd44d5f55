#pragma once
#include <vector>

#include "battle/CharacterState.h"
#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"

// Elements that change the character's resistances and the buffs on it.

class ResistanceBuffCharacterAction;
/// Resists the buff ids not yet resisted; stopping withdraws only those.
struct ResistanceBuffCharacterData : CharacterElementData<ResistanceBuffCharacterData, ResistanceBuffCharacterAction> {
    static constexpr const char* KindName = "ResistanceBuffCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("BuffID", self.BuffID);
    }
    std::vector<int> BuffID;
};
class ResistanceBuffCharacterAction
    : public BehaviourUndoAction<ResistanceBuffCharacterAction, ResistanceBuffCharacterData> {
public:
    /// The resistances this use added.
    std::vector<int> resistanceBuffList;

protected:
    void Apply(CharacterActionControl& c) override;
    void Undo(CharacterActionControl& c) override;
};

class ResistanceStateCharacterAction;
/// Resists the states not yet resisted; stopping withdraws only those.
struct ResistanceStateCharacterData
    : CharacterElementData<ResistanceStateCharacterData, ResistanceStateCharacterAction> {
    static constexpr const char* KindName = "ResistanceStateCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("State", self.State);
    }
    /// `CharacterState`s.
    std::vector<int> State;
};
class ResistanceStateCharacterAction
    : public BehaviourUndoAction<ResistanceStateCharacterAction, ResistanceStateCharacterData> {
public:
    /// The resistances this use added.
    std::vector<CharacterState> resistanceStateList;

protected:
    void Apply(CharacterActionControl& c) override;
    void Undo(CharacterActionControl& c) override;
};

class RemoveResistanceStateCharacterAction;
/// Lifts one resistance to each state of the list, for good.
struct RemoveResistanceStateCharacterData
    : CharacterElementData<RemoveResistanceStateCharacterData, RemoveResistanceStateCharacterAction> {
    static constexpr const char* KindName = "RemoveResistanceStateCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("State", self.State);
    }
    /// `CharacterState`s.
    std::vector<int> State;
};
class RemoveResistanceStateCharacterAction
    : public BehaviourOnceAction<RemoveResistanceStateCharacterAction, RemoveResistanceStateCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class RemoveAllBuffCharacterAction;
/// Ends every buff on the character.
struct RemoveAllBuffCharacterData : CharacterElementData<RemoveAllBuffCharacterData, RemoveAllBuffCharacterAction> {
    static constexpr const char* KindName = "RemoveAllBuffCharacterData";
};
class RemoveAllBuffCharacterAction : public BehaviourOnceAction<RemoveAllBuffCharacterAction, RemoveAllBuffCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class DelBuffLifeTimeCharacterAction;
/// Shortens the buff that triggered the element (its first argument) by `DelTime`
/// seconds when it is a `BuffID` buff still on the character.
struct DelBuffLifeTimeCharacterData
    : CharacterElementData<DelBuffLifeTimeCharacterData, DelBuffLifeTimeCharacterAction> {
    static constexpr const char* KindName = "DelBuffLifeTimeCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("BuffID", self.BuffID);
        io("DelTime", self.DelTime);
    }
    int BuffID = 0;
    float DelTime = 0;
};
class DelBuffLifeTimeCharacterAction
    : public BehaviourOnceAction<DelBuffLifeTimeCharacterAction, DelBuffLifeTimeCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class StateLifeTimeCharacterAction;
/// Shortens every buff of a listed state to `TimePre` of its life time, or ends it
/// (`UseNum`: takes off `Time` plus its life time).
struct StateLifeTimeCharacterData : CharacterElementData<StateLifeTimeCharacterData, StateLifeTimeCharacterAction> {
    static constexpr const char* KindName = "StateLifeTimeCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("State", self.State);
        io("UseNum", self.UseNum);
        io("Time", self.Time);
        io("TimePre", self.TimePre);
    }
    /// `CharacterState`s.
    std::vector<int> State;
    bool UseNum = false;
    float Time = 0;
    float TimePre = 0;
};
class StateLifeTimeCharacterAction : public BehaviourOnceAction<StateLifeTimeCharacterAction, StateLifeTimeCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};
