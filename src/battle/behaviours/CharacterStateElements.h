#pragma once
#include "battle/CampTP.h"
#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"

// Elements that change how the character fights and moves: attack stops, attack and
// speed bonuses, camp, invincibility and whether it can be targeted. The undoing kinds
// take their change back when stopped or recycled.

class AttackStateCharacterAction;
/// Adds an attack stop (`IsStop`) or lifts one; undone when stopped.
struct AttackStateCharacterData : CharacterElementData<AttackStateCharacterData, AttackStateCharacterAction> {
    static constexpr const char* KindName = "AttackStateCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("IsStop", self.IsStop);
    }
    bool IsStop = false;
};
class AttackStateCharacterAction : public BehaviourUndoAction<AttackStateCharacterAction, AttackStateCharacterData> {
protected:
    void Apply(CharacterActionControl& c) override { c.IsStopAttack(data->IsStop); }
    void Undo(CharacterActionControl& c) override { c.IsStopAttack(!data->IsStop); }
};

class SetAttackCharacterAction;
/// Adds `Prec` to the attack percentage bonus; undone when stopped.
struct SetAttackCharacterData : CharacterElementData<SetAttackCharacterData, SetAttackCharacterAction> {
    static constexpr const char* KindName = "SetAttackCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("Prec", self.Prec);
    }
    float Prec = 0;
};
class SetAttackCharacterAction : public BehaviourUndoAction<SetAttackCharacterAction, SetAttackCharacterData> {
protected:
    void Apply(CharacterActionControl& c) override { c.AddAttackRota(data->Prec); }
    void Undo(CharacterActionControl& c) override { c.AddAttackRota(-data->Prec); }
};

class ChangeSpeedCharacterAction;
/// Moves the character at `CurSpeed` through its flat speed bonus; undone when stopped.
struct ChangeSpeedCharacterData : CharacterElementData<ChangeSpeedCharacterData, ChangeSpeedCharacterAction> {
    static constexpr const char* KindName = "ChangeSpeedCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("CurSpeed", self.CurSpeed);
    }
    float CurSpeed = 0;
};
class ChangeSpeedCharacterAction : public BehaviourUndoAction<ChangeSpeedCharacterAction, ChangeSpeedCharacterData> {
public:
    /// The bonus this use added.
    float addSpeed = 0;

protected:
    void Apply(CharacterActionControl& c) override {
        addSpeed = data->CurSpeed - c.Speed();
        c.AddSpeed(addSpeed);
    }
    void Undo(CharacterActionControl& c) override { c.AddSpeed(-addSpeed); }
};

class ChangeRunBackSpeedAction;
/// Takes `DelSpeed` off the flat back speed bonus for good.
struct ChangeRunBackSpeedCharacterData
    : CharacterElementData<ChangeRunBackSpeedCharacterData, ChangeRunBackSpeedAction> {
    static constexpr const char* KindName = "ChangeRunBackSpeedCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("DelSpeed", self.DelSpeed);
    }
    float DelSpeed = 0;
};
class ChangeRunBackSpeedAction : public BehaviourOnceAction<ChangeRunBackSpeedAction, ChangeRunBackSpeedCharacterData> {
protected:
    void Act(CharacterActionControl& c) override { c.AddBackSpeed(-data->DelSpeed); }
};

class ChangeCampCharacterAction;
/// Moves the character to `Camp`; stopping moves it back. A value that names no single
/// camp is a designer error and changes nothing.
struct ChangeCampCharacterData : CharacterElementData<ChangeCampCharacterData, ChangeCampCharacterAction> {
    static constexpr const char* KindName = "ChangeCampCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("Camp", self.Camp);
    }
    /// A `CampTP`: 2, 4 or 8.
    int Camp = 0;
};
class ChangeCampCharacterAction : public BehaviourUndoAction<ChangeCampCharacterAction, ChangeCampCharacterData> {
public:
    CampTP oldcampTP = CampTP::Player;

protected:
    void Apply(CharacterActionControl& c) override;
    void Undo(CharacterActionControl& c) override { c.ChangeCamp(oldcampTP); }
};

class SetInvincibleOrderAction;
/// Sets whether damage is absorbed, for good.
struct SetInvincibleCharacterData : CharacterElementData<SetInvincibleCharacterData, SetInvincibleOrderAction> {
    static constexpr const char* KindName = "SetInvincibleCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("IsInvincible", self.IsInvincible);
    }
    bool IsInvincible = true;
};
class SetInvincibleOrderAction : public BehaviourOnceAction<SetInvincibleOrderAction, SetInvincibleCharacterData> {
protected:
    void Act(CharacterActionControl& c) override { c.m_isInvincible = data->IsInvincible; }
};

class SetIsCanSelectOrderAction;
/// Sets whether the character can be targeted, for good.
struct SetIsCanSelectCharacterData : CharacterElementData<SetIsCanSelectCharacterData, SetIsCanSelectOrderAction> {
    static constexpr const char* KindName = "SetIsCanSelectCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("IsCanSelected", self.IsCanSelected);
    }
    bool IsCanSelected = false;
};
class SetIsCanSelectOrderAction : public BehaviourOnceAction<SetIsCanSelectOrderAction, SetIsCanSelectCharacterData> {
protected:
    void Act(CharacterActionControl& c) override { c.SetIsCanSelected(data->IsCanSelected); }
};
