#pragma once
#include <cstdint>

#include "battle/buffs/BuffDefenseAction.h"
#include "battle/buffs/BuffElementValues.h"

// Buff elements that strike back at whoever hits the host, and the host's reflect ratio.
// A reflected hit is never reflected again, so two reflecting characters cannot bounce a
// hit between them for ever.

/// Deals `value` from `from` to `attacker` as a reflected hit (it may be critical), unless
/// a reflected hit is being dealt already or the attacker is gone.
void ReboundHit(CharacterContrBase& from, std::int64_t value, CharacterContrBase* attacker, int buffId);

/// The field of the kinds that reflect a share (`RebountPre`) of a hit or of an attack,
/// grown with the level when `UpRota` is above 0.
template <class TData, class TAction>
struct ReboundShareBuffData : BuffElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("RebountPre", self.RebountPre);
    }
    void SetDataLevel(const BuffElementDataBase& database) override {
        using namespace BuffElementValues;
        RebountPre = GrownWhenUp(static_cast<const TData&>(database).RebountPre, this->UpRota, this->CurLevel);
        AddText(*this, AbsPct(RebountPre));
    }
    float RebountPre = 0;
};

class HurtReboundBuffAction;
/// Reflects `RebountPre` of each hit, scaled by the host's reflect ratio.
struct HurtReboundBuffData : ReboundShareBuffData<HurtReboundBuffData, HurtReboundBuffAction> {
    static constexpr const char* KindName = "HurtReboundBuffData";
};
class HurtReboundBuffAction : public BuffDefenseAction<HurtReboundBuffAction, HurtReboundBuffData> {
public:
    std::int64_t Defense(std::int64_t damage, CharacterContrBase* attacker, int id) override;
};

class HurtReboundValueBuffAction;
/// Reflects `RebountValue` per hit, scaled by the host's reflect ratio.
struct HurtReboundValueBuffData : BuffElementData<HurtReboundValueBuffData, HurtReboundValueBuffAction> {
    static constexpr const char* KindName = "HurtReboundValueBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("RebountValue", self.RebountValue);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    std::int64_t RebountValue = 0;
};
class HurtReboundValueBuffAction : public BuffDefenseAction<HurtReboundValueBuffAction, HurtReboundValueBuffData> {
public:
    std::int64_t Defense(std::int64_t damage, CharacterContrBase* attacker, int id) override;
};

class ReboundFromActtackProBuffAction;
/// The buff's source strikes back at the host's attackers with `RebountPre` of its attack.
struct ReboundFromActtackProBuffData : ReboundShareBuffData<ReboundFromActtackProBuffData, ReboundFromActtackProBuffAction> {
    static constexpr const char* KindName = "ReboundFromActtackProBuffData";
};
class ReboundFromActtackProBuffAction
    : public BuffDefenseAction<ReboundFromActtackProBuffAction, ReboundFromActtackProBuffData> {
public:
    std::int64_t Defense(std::int64_t damage, CharacterContrBase* attacker, int id) override;
    engine::Ref<CharacterContrBase> characterContrFrom;

protected:
    void Apply(CharacterContrBase& h) override;
};

class ReboundSelfActtackProBuffAction;
/// The host strikes back at its attackers with `RebountPre` of its own attack.
struct ReboundSelfActtackProBuffData : ReboundShareBuffData<ReboundSelfActtackProBuffData, ReboundSelfActtackProBuffAction> {
    static constexpr const char* KindName = "ReboundSelfActtackProBuffData";
};
class ReboundSelfActtackProBuffAction
    : public BuffDefenseAction<ReboundSelfActtackProBuffAction, ReboundSelfActtackProBuffData> {
public:
    std::int64_t Defense(std::int64_t damage, CharacterContrBase* attacker, int id) override;
};

class SetRebountValueRatioBuffAction;
/// Adds `RebountRatio` to the host's reflect ratio.
struct SetRebountValueRatioBuffData
    : BuffElementData<SetRebountValueRatioBuffData, SetRebountValueRatioBuffAction> {
    static constexpr const char* KindName = "SetRebountValueRatioBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("RebountRatio", self.RebountRatio);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float RebountRatio = 0;
};
class SetRebountValueRatioBuffAction : public BuffHostAction<SetRebountValueRatioBuffAction, SetRebountValueRatioBuffData> {
protected:
    void Apply(CharacterContrBase& h) override { h.AddRebountValueRatio(data->RebountRatio); }
    void Undo(CharacterContrBase& h) override { h.AddRebountValueRatio(-data->RebountRatio); }
};
