#pragma once
#include <cstdint>

#include "battle/buffs/BuffElementActionBase.h"

class ContinuousDamageBuffAction;
/// One hit of damage over time each time it takes effect (normally once per Loop pass):
/// a share of the house's maximum HP, a flat `Damage`, or an attack (the source's, or a
/// role's by `CharacterRoleId`), raised by `DamageRota`.
class ContinuousDamageBuffData : public BuffElementData<ContinuousDamageBuffData, ContinuousDamageBuffAction> {
public:
    static constexpr const char* KindName = "ContinuousDamageBuffData";
    static constexpr const char* NoCharacterError = "持续伤害buff必须为玩家或者敌人身上，策划检查buff配置！";
    /// The fitment bonus type that raises damage over time on the house.
    static constexpr int FitmentType = 2;
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("IsDamageHouse", self.IsDamageHouse);
        io("HouseMaxHpRatio", self.HouseMaxHpRatio);
        io("IsFromAttack", self.IsFromAttack);
        io("CharacterRoleId", self.CharacterRoleId);
        io("CharacterAttackRatio", self.CharacterAttackRatio);
        io("Damage", self.Damage);
        io("DamageRota", self.DamageRota);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;

    bool IsDamageHouse = true;
    float HouseMaxHpRatio = 0.1f;
    bool IsFromAttack = true;
    int CharacterRoleId = 0;
    float CharacterAttackRatio = 1;
    std::int64_t Damage = 0;
    float DamageRota = 0;
};

class ContinuousDamageBuffAction : public BuffElementActionBase<ContinuousDamageBuffAction, ContinuousDamageBuffData> {
public:
    void RealizationElement() override;
    /// The damage of this hit, before the target's defences.
    std::int64_t damage = 0;

private:
    std::int64_t BaseDamage(CharacterContrBase& host, CharacterContrBase* source) const;
};
