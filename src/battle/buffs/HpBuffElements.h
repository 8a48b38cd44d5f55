#pragma once
#include <cstdint>

#include "battle/characters/CharacterContrBase.h"
#include "battle/buffs/BuffElementActionBase.h"
#include "battle/buffs/RateBuffData.h"

// Buff elements that heal, drain, set or filter a host's HP and maximum HP.

class AddHPBuffAction;
/// Heals by `AddHp` (drains when negative), through the source's critical roll.
class AddHPBuffData : public BuffElementData<AddHPBuffData, AddHPBuffAction> {
public:
    static constexpr const char* KindName = "AddHPBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("AddHp", self.AddHp);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    std::int64_t AddHp = 0;
};
class AddHPBuffAction : public BuffElementActionBase<AddHPBuffAction, AddHPBuffData> {
public:
    void RealizationElement() override;
};

class AddMaxHPPreBuffAction;
/// Heals by `Pre` of the host's maximum HP; honours the equipment reduction.
class AddMaxHPPreBuffData : public RateBuffData<AddMaxHPPreBuffData, AddMaxHPPreBuffAction> {
public:
    static constexpr const char* KindName = "AddMaxHPPreBuffData";
    static constexpr const char* RateName = "Pre";
    static constexpr RateText Text = RateText::SignedPct;
    static auto& Rate(auto& d) { return d.Pre; }
    float Pre = 0;
};
class AddMaxHPPreBuffAction : public BuffElementActionBase<AddMaxHPPreBuffAction, AddMaxHPPreBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
};

class ChangeHPPercBuffAction;
/// Scales the host's HP by (1 + `Prec`).
class ChangeHPPercBuffData : public RateBuffData<ChangeHPPercBuffData, ChangeHPPercBuffAction> {
public:
    static constexpr const char* KindName = "ChangeHPPercBuffData";
    static constexpr const char* RateName = "Prec";
    static constexpr RateText Text = RateText::SignedPct;
    static auto& Rate(auto& d) { return d.Prec; }
    float Prec = 0;
};
class ChangeHPPercBuffAction : public BuffElementActionBase<ChangeHPPercBuffAction, ChangeHPPercBuffData> {
public:
    void RealizationElement() override;
    engine::Ref<CharacterContrBase> characterContr;
};

class ChangeMaxHPBuffAction;
/// A flat bonus to the host's maximum HP that outlives the buff.
class ChangeMaxHPBuffData : public BuffElementData<ChangeMaxHPBuffData, ChangeMaxHPBuffAction> {
public:
    static constexpr const char* KindName = "ChangeMaxHPBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("HP", self.HP);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    std::int64_t HP = 0;
};
class ChangeMaxHPBuffAction : public BuffElementActionBase<ChangeMaxHPBuffAction, ChangeMaxHPBuffData> {
public:
    void RealizationElement() override;
    engine::Ref<CharacterContrBase> characterContr;
};

class ChangeMaxHPPercBuffAction;
/// A fractional bonus to the host's maximum HP that outlives the buff.
class ChangeMaxHPPercBuffData : public RateBuffData<ChangeMaxHPPercBuffData, ChangeMaxHPPercBuffAction> {
public:
    static constexpr const char* KindName = "ChangeMaxHPPercBuffData";
    static constexpr const char* RateName = "Prec";
    static constexpr RateText Text = RateText::AbsPct;
    static auto& Rate(auto& d) { return d.Prec; }
    float Prec = 0;
};
class ChangeMaxHPPercBuffAction : public BuffElementActionBase<ChangeMaxHPPercBuffAction, ChangeMaxHPPercBuffData> {
public:
    void RealizationElement() override;
    engine::Ref<CharacterContrBase> characterContr;
};

class SetHpBuffAction;
/// Brings the host's HP to `Hp`, through its HP filters.
class SetHpBuffData : public BuffElementData<SetHpBuffData, SetHpBuffAction> {
public:
    static constexpr const char* KindName = "SetHpBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("Hp", self.Hp);
    }
    int Hp = 0;
};
class SetHpBuffAction : public BuffElementActionBase<SetHpBuffAction, SetHpBuffData> {
public:
    void RealizationElement() override;
};

class UpHouseRestoreHPSpeedBuffAction;
/// Heals the house by `Pre` of its fitments' recovery value, for the buff's life.
class UpHouseRestoreHPSpeedBuffData
    : public RateBuffData<UpHouseRestoreHPSpeedBuffData, UpHouseRestoreHPSpeedBuffAction> {
public:
    static constexpr const char* KindName = "UpHouseRestoreHPSpeedBuffData";
    /// The fitment bonus type read as the house's recovery value.
    static constexpr int FitmentType = 3;
    static constexpr const char* RateName = "Pre";
    static constexpr RateText Text = RateText::SignedPct;
    static auto& Rate(auto& d) { return d.Pre; }
    float Pre = 0;
};
class UpHouseRestoreHPSpeedBuffAction
    : public BuffElementActionBase<UpHouseRestoreHPSpeedBuffAction, UpHouseRestoreHPSpeedBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    /// The HP given, taken back at the end.
    int AddHp = 0;
};

class LimitHouseRecoveryBuffAction;
/// Cuts by `Ratio` the first healing a role gives the host through an id, once.
class LimitHouseRecoveryBuffData : public BuffElementData<LimitHouseRecoveryBuffData, LimitHouseRecoveryBuffAction> {
public:
    static constexpr const char* KindName = "LimitHouseRecoveryBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("Ratio", self.Ratio);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float Ratio = 0;
};
class LimitHouseRecoveryBuffAction : public BuffElementActionBase<LimitHouseRecoveryBuffAction, LimitHouseRecoveryBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    std::int64_t OnHpChange(std::int64_t hp, CharacterContrBase* source, int id);
    engine::Ref<CharacterContrBase> selfContr;

private:
    void Unregister();
    CharacterContrBase::HpFilters::Callback filter;
};
