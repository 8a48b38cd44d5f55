#include "battle/buffs/ShieldBuffElements.h"

#include <algorithm>
#include <cmath>

#include "battle/buffs/BuffGrowth.h"
#include "battle/buffs/BuffValueText.h"

void AddShieldBuffData::SetDataLevel(const BuffElementDataBase& database) {
    OneDefensivePre = BuffGrowth::Linear(static_cast<const AddShieldBuffData&>(database).OneDefensivePre, *this);
    if (BuffGrowth::HasText(*this)) parent->AddUpDes(BuffValueText::AbsPct(OneDefensivePre));
}

std::int64_t AddShieldBuffAction::Absorb(std::int64_t damage) const {
    // A levelled share above 1 would let through less than nothing: a shield takes at
    // most the hit.
    return std::min(damage, CharacterContrBase::Round(data->OneDefensivePre * static_cast<float>(damage)));
}

void AddShieldByLevelPowerBuffData::SetDataLevel(const BuffElementDataBase& database) {
    const float base = static_cast<const AddShieldByLevelPowerBuffData&>(database).OneDefensivePre;
    if (UpRota > 0) OneDefensivePre = 1 - static_cast<float>(std::pow(1 - base, CurLevel + 1));
    if (BuffGrowth::HasText(*this)) parent->AddUpDes(BuffValueText::Whole(CurLevel + 1));
}

std::int64_t AddShieldByLevelPowerBuffAction::Absorb(std::int64_t damage) const {
    return std::min(damage, CharacterContrBase::Round(data->OneDefensivePre * static_cast<float>(damage)));
}

void AddShieldValueBuffData::SetDataLevel(const BuffElementDataBase& database) {
    const auto& base = static_cast<const AddShieldValueBuffData&>(database);
    if (UpRota > 0)
        OneDefensive = CharacterContrBase::Round(UpRota * static_cast<float>(CurLevel) + static_cast<float>(base.OneDefensive));
    if (BuffGrowth::HasText(*this)) parent->AddUpDes(BuffValueText::Whole(OneDefensive));
}

std::int64_t AddShieldValueBuffAction::Absorb(std::int64_t damage) const { return std::min(damage, data->OneDefensive); }
