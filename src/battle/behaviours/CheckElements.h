#pragma once
#include <string>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"

// Elements that test the character or the field and pass on (or branch) on the answer.

/// Reports a band that no ratio above 0 can fall in and puts the defaults in its place.
void CheckHpBand(const ElementPlace& place, const std::string& element, float& min, float& max);

/// The band both HP checks test a ratio against, bounds included.
template <class TData, class TAction>
struct HPBandCharacterData : CharacterElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("HPProgressMin", self.HPProgressMin);
        io("HPProgressMax", self.HPProgressMax);
    }
    /// A band no ratio above 0 can fall in is reported and replaced by the defaults.
    void CheckChain(const ElementPlace& place) override {
        CharacterElementDataBase::CheckChain(place);
        CheckHpBand(place, this->TypeName, HPProgressMin, HPProgressMax);
    }
    float HPProgressMin = 0.5f;
    float HPProgressMax = 1;
};

class CheckHPProgressCharacterAction;
/// Passes on the first time HP / maximum HP lies in the band, at once or after an HP change.
struct CheckHPProgressCharacterData : HPBandCharacterData<CheckHPProgressCharacterData, CheckHPProgressCharacterAction> {
    static constexpr const char* KindName = "CheckHPProgressCharacterData";
};
class CheckHPProgressCharacterAction : public BehaviourEventAction<CheckHPProgressCharacterAction,
                                                                   CheckHPProgressCharacterData, CharacterEventTP::HPChange> {
protected:
    void RealizationElement() override;

private:
    void OnEvent(int id, const EventArgs& args) override;
    void Check();
};

class CheckOrMaxHPRataCharacterAction;
/// Passes on when maximum HP / base maximum HP lies in the band when it runs.
struct CheckOrMaxHPRataCharacterData
    : HPBandCharacterData<CheckOrMaxHPRataCharacterData, CheckOrMaxHPRataCharacterAction> {
    static constexpr const char* KindName = "CheckOrMaxHPRataCharacterData";
};
class CheckOrMaxHPRataCharacterAction
    : public BehaviourElementAction<CheckOrMaxHPRataCharacterAction, CheckOrMaxHPRataCharacterData> {
protected:
    void RealizationElement() override;
};

class CheckToHouseDisCharacterAction;
/// Passes on once the character's x distance beyond the house's is at most `Dis` (walking
/// forward) or at least `Dis` (standing or walking back).
struct CheckToHouseDisCharacterData
    : CharacterElementData<CheckToHouseDisCharacterData, CheckToHouseDisCharacterAction> {
    static constexpr const char* KindName = "CheckToHouseDisCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("Dis", self.Dis);
    }
    float Dis = 0;
};
class CheckToHouseDisCharacterAction
    : public BehaviourElementAction<CheckToHouseDisCharacterAction, CheckToHouseDisCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    void OnFrame();
    FrameHandler frame;
};

class IsExistEnemyIDCharacterAction;
/// Broadcasts `ExistMsg` or `NoExistMsg` (each unless below 0) after looking for a live
/// enemy of that action row, then passes on.
struct IsExistEnemyIDCharacterData : CharacterElementData<IsExistEnemyIDCharacterData, IsExistEnemyIDCharacterAction> {
    static constexpr const char* KindName = "IsExistEnemyIDCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("SoldierID", self.SoldierID);
        io("ExistMsg", self.ExistMsg);
        io("NoExistMsg", self.NoExistMsg);
    }
    /// A `CharacterActionConfig` id.
    int SoldierID = 0;
    int ExistMsg = -1;
    int NoExistMsg = -1;
};
class IsExistEnemyIDCharacterAction
    : public BehaviourOnceAction<IsExistEnemyIDCharacterAction, IsExistEnemyIDCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class IsHaveBuffCharacterAction;
/// Passes on when the buff's presence on the character is `IsHaveNext`.
struct IsHaveBuffCharacterData : CharacterElementData<IsHaveBuffCharacterData, IsHaveBuffCharacterAction> {
    static constexpr const char* KindName = "IsHaveBuffCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("BuffID", self.BuffID);
        io("IsHaveNext", self.IsHaveNext);
    }
    int BuffID = 0;
    bool IsHaveNext = true;
};
class IsHaveBuffCharacterAction : public BehaviourElementAction<IsHaveBuffCharacterAction, IsHaveBuffCharacterData> {
protected:
    void RealizationElement() override;
    void OnRecovery() override {}
};

class IsHaveStateCharacterAction;
/// Passes on when "the state has at least `Num` holders" is `IsHaveNext`.
struct IsHaveStateCharacterData : CharacterElementData<IsHaveStateCharacterData, IsHaveStateCharacterAction> {
    static constexpr const char* KindName = "IsHaveStateCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("State", self.State);
        io("Num", self.Num);
        io("IsHaveNext", self.IsHaveNext);
    }
    /// A `CharacterState`.
    int State = 0;
    int Num = 1;
    bool IsHaveNext = true;
};
class IsHaveStateCharacterAction
    : public BehaviourElementAction<IsHaveStateCharacterAction, IsHaveStateCharacterData> {
protected:
    void RealizationElement() override;
};
