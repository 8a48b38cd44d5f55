/*
 * Computes the shields' levelled values and their level text; the absorbing runs in
 * ShieldBuffAction::Defensive, which asks Absorb for the amount of each hit.
 */
#include "battle/buffs/ShieldBuffElements.h"

#include <algorithm>
#include <cmath>

#include "battle/buffs/BuffGrowth.h"
#include "battle/buffs/BuffValueText.h"

void AddShieldBuffData::SetDataLevel(const BuffElementDataBase& database) {
    OneDefensivePre = BuffGrowth::Linear(static_cast<const AddShieldBuffData&>(database).OneDefensivePre, *this);
    if (BuffGrowth::HasText(*this)) parent->AddUpDes(BuffValueText::AbsPct(OneDefensivePre));
}

void AddShieldByLevelPowerBuffData::SetDataLevel(const BuffElementDataBase& database) {
    const float base = static_cast<const AddShieldByLevelPowerBuffData&>(database).OneDefensivePre;
    // UpRota only switches the growth on; its size plays no part. A base of 0.2 at CurLevel 2
    // gives 1 - 0.8^3 = 0.488.
    if (UpRota > 0) OneDefensivePre = 1 - static_cast<float>(std::pow(1 - base, CurLevel + 1));
    if (BuffGrowth::HasText(*this)) parent->AddUpDes(BuffValueText::Whole(CurLevel + 1));
}

void AddShieldValueBuffData::SetDataLevel(const BuffElementDataBase& database) {
    const auto& base = static_cast<const AddShieldValueBuffData&>(database);
    if (UpRota > 0)
        OneDefensive = CharacterContrBase::Round(UpRota * static_cast<float>(CurLevel) + static_cast<float>(base.OneDefensive));
    if (BuffGrowth::HasText(*this)) parent->AddUpDes(BuffValueText::Whole(OneDefensive));
}

// A hit of 30 against a OneDefensive of 50 uses up only 30 of MaxDefensive.
std::int64_t AddShieldValueBuffAction::Absorb(std::int64_t damage) const { return std::min(damage, data->OneDefensive); }
