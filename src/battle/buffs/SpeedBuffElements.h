#pragma once
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/buffs/BuffElementActionBase.h"
#include "battle/buffs/RateBuffData.h"
#include "data/battledata/BattleDataVector.h"
#include "engine/math/Vector3.h"

// Buff elements that change how fast, and where, a host walks. Those for enemies and
// soldiers only do nothing on a role or the house, and undo nothing.

class ChangeSpeedNumBuffAction;
/// A flat walking speed bonus, for enemies and soldiers.
class ChangeSpeedNumBuffData : public BuffElementData<ChangeSpeedNumBuffData, ChangeSpeedNumBuffAction> {
public:
    static constexpr const char* KindName = "ChangeSpeedNumBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("AddNum", self.AddNum);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float AddNum = 0;
};
class ChangeSpeedNumBuffAction : public BuffElementActionBase<ChangeSpeedNumBuffAction, ChangeSpeedNumBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    engine::Ref<CharacterActionControl> soldierContr;
};

class ChangeSpeedPrecBuffAction;
/// A fractional walking speed bonus; honours the equipment reduction.
class ChangeSpeedPrecBuffData : public RateBuffData<ChangeSpeedPrecBuffData, ChangeSpeedPrecBuffAction> {
public:
    static constexpr const char* KindName = "ChangeSpeedPrecBuffData";
    static constexpr const char* RateName = "Prec";
    static constexpr RateText Text = RateText::AbsPct;
    static auto& Rate(auto& d) { return d.Prec; }
    float Prec = 0;
};
class ChangeSpeedPrecBuffAction : public BuffElementActionBase<ChangeSpeedPrecBuffAction, ChangeSpeedPrecBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    engine::Ref<CharacterContrBase> soldierContr;
    /// The rate applied.
    float _value = 0;
};

class BackMoveBuffAction;
/// Knock-back: the host walks backwards at `MoveBackSpeed` x (`Rota` + 1).
class BackMoveBuffData : public BuffElementData<BackMoveBuffData, BackMoveBuffAction> {
public:
    static constexpr const char* KindName = "BackMoveBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("Rota", self.Rota);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float Rota = 0;
};
class BackMoveBuffAction : public BuffElementActionBase<BackMoveBuffAction, BackMoveBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    engine::Ref<CharacterActionControl> hang;
    /// The speed added.
    float addSpeed = 0;
};

class MoveOfDirBuffAction;
/// Drives the host along `Velocity` (per second, times its speed with `MultiplySpeed`)
/// while the buff lasts.
class MoveOfDirBuffData : public BuffElementData<MoveOfDirBuffData, MoveOfDirBuffAction> {
public:
    static constexpr const char* KindName = "MoveOfDirBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("Velocity", self.Velocity);
        io("MultiplySpeed", self.MultiplySpeed);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    engine::Vector3 Velocity;
    bool MultiplySpeed = false;
};
class MoveOfDirBuffAction : public BuffElementActionBase<MoveOfDirBuffAction, MoveOfDirBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    /// One frame of the push, from the buff's tick.
    void MoveHang();
    engine::Ref<CharacterActionControl> hang;

private:
    engine::Vector3 Step() const;
};
