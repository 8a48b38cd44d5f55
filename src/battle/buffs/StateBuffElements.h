#pragma once
#include "battle/buffs/BuffElementValues.h"
#include "battle/buffs/BuffHostAction.h"

// Buff elements that put a state count or an action block on the host, move it to
// another camp, or change values of the whole battle: the house's invincibility, the
// victory coin bonus and the mining run's soldier experience.

class AddStateBuffAction;
/// One more holder of `State` on the host while the buff runs.
struct AddStateBuffData : BuffElementData<AddStateBuffData, AddStateBuffAction> {
    static constexpr const char* KindName = "AddStateBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("State", self.State);
    }
    /// A `CharacterState`.
    int State = static_cast<int>(CharacterState::Deposit);
};
class AddStateBuffAction : public BuffHostAction<AddStateBuffAction, AddStateBuffData> {
protected:
    void Apply(CharacterContrBase& h) override;
    void Undo(CharacterContrBase& h) override { h.RemoveState(state); }

private:
    CharacterState state = CharacterState::Other;
};

/// The fields of the attack and move block kinds.
template <class TData, class TAction>
struct BlockBuffData : BuffElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("IsStop", self.IsStop);
        io("IsRecoveryRestart", self.IsRecoveryRestart);
    }
    /// True adds a block, false lifts one.
    bool IsStop = false;
    /// Recycling makes the opposite call.
    bool IsRecoveryRestart = true;
};

/// The action of those kinds: `Block` on the host with `IsStop`, and the opposite call when
/// the buff is recycled and `IsRecoveryRestart` says so.
template <class TAction, class TData, void (CharacterContrBase::*Block)(bool)>
class BlockBuffAction : public BuffHostAction<TAction, TData> {
protected:
    void Apply(CharacterContrBase& h) override { (h.*Block)(this->data->IsStop); }
    void Undo(CharacterContrBase& h) override {
        if (this->data->IsRecoveryRestart) (h.*Block)(!this->data->IsStop);
    }
};

class AttackStateBuffAction;
/// Blocks the host's attacks, or lifts a block.
struct AttackStateBuffData : BlockBuffData<AttackStateBuffData, AttackStateBuffAction> {
    static constexpr const char* KindName = "AttackStateBuffData";
};
class AttackStateBuffAction
    : public BlockBuffAction<AttackStateBuffAction, AttackStateBuffData, &CharacterContrBase::IsStopAttack> {};

class MoveStateBuffAction;
/// Blocks the host's movement, or lifts a block.
struct MoveStateBuffData : BlockBuffData<MoveStateBuffData, MoveStateBuffAction> {
    static constexpr const char* KindName = "MoveStateBuffData";
};
class MoveStateBuffAction
    : public BlockBuffAction<MoveStateBuffAction, MoveStateBuffData, &CharacterContrBase::IsStopMove> {};

class ChangeAtrrTPBuffAction;
/// The host fights for camp `AttrType` while the buff runs.
struct ChangeAtrrTPBuffData : BuffElementData<ChangeAtrrTPBuffData, ChangeAtrrTPBuffAction> {
    static constexpr const char* KindName = "ChangeAtrrTPBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("AttrType", self.AttrType);
    }
    /// A `CampTP`: 2, 4 or 8.
    int AttrType = 0;
};
class ChangeAtrrTPBuffAction : public BuffHostAction<ChangeAtrrTPBuffAction, ChangeAtrrTPBuffData> {
public:
    /// The camp before.
    CampTP oldAttr = CampTP::Player;

protected:
    void Apply(CharacterContrBase& h) override;
    void Undo(CharacterContrBase& h) override { h.ChangeCamp(oldAttr); }
};

class SetHouseInvincibleBuffAction;
/// Sets whether the house loses HP, for the rest of the battle.
struct SetHouseInvincibleBuffData : BuffElementData<SetHouseInvincibleBuffData, SetHouseInvincibleBuffAction> {
    static constexpr const char* KindName = "SetHouseInvincibleBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("IsInvincible", self.IsInvincible);
    }
    bool IsInvincible = false;
};
class SetHouseInvincibleBuffAction : public BuffElementActionBase<SetHouseInvincibleBuffAction, SetHouseInvincibleBuffData> {
public:
    void RealizationElement() override;
};

/// The field of the buffs that add `Pre` to a rate of the whole battle, grown with the
/// level when `UpRota` is above 0 and shown as a signed percentage.
template <class TData, class TAction>
struct BattleRateBuffData : BuffElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("Pre", self.Pre);
    }
    void SetDataLevel(const BuffElementDataBase& database) override {
        using namespace BuffElementValues;
        Pre = GrownWhenUp(static_cast<const TData&>(database).Pre, this->UpRota, this->CurLevel);
        AddText(*this, Plus(Pre, Pct(Pre)));
    }
    float Pre = 0;
};

class SuccessCoinPreBuffAction;
/// Adds `Pre` to the battle's victory coin bonus, for the rest of the battle.
struct SuccessCoinPreBuffData : BattleRateBuffData<SuccessCoinPreBuffData, SuccessCoinPreBuffAction> {
    static constexpr const char* KindName = "SuccessCoinPreBuffData";
};
class SuccessCoinPreBuffAction : public BuffElementActionBase<SuccessCoinPreBuffAction, SuccessCoinPreBuffData> {
public:
    void RealizationElement() override;
};

class MinerExpUpBuffAction;
/// Adds `Pre` to the mining run's experience rate per soldier while the buff runs.
struct MinerExpUpBuffData : BattleRateBuffData<MinerExpUpBuffData, MinerExpUpBuffAction> {
    static constexpr const char* KindName = "MinerExpUpBuffData";
};
class MinerExpUpBuffAction : public BuffElementActionBase<MinerExpUpBuffAction, MinerExpUpBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
};
