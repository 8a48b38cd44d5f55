/*
 * Grows cool-down elements from their database values and puts their changes on the host. The
 * normal rate, max length and speed actions store the amount they added, so undoing takes back
 * that same amount even if the host's value has changed since. The chance element instead
 * registers a filter that is asked for the seconds to cut.
 */
#include "battle/buffs/CooldownBuffElements.h"

#include <algorithm>

#include "engine/math/Random.h"

using namespace BuffElementValues;

void NorSkillCDPercBuffData::SetDataLevel(const BuffElementDataBase& database) {
    NorPrec = GrownWhenDown(static_cast<const NorSkillCDPercBuffData&>(database).NorPrec, UpRota, CurLevel);
    // The text shows the change in cool-down length, not the rate: `NorPrec` 0.25 gives 1 / 1.25 -
    // 1, or -20.
    const float rate = (1 / (NorPrec + 1) - 1) * 100;
    AddText(*this, Plus(rate, Whole(rate)));
}

void NorSkillCDPercBuffAction::Apply(CharacterContrBase& h) {
    NorCDDel = -(data->NorPrec * (1 - data->equipValue));
    h.AddNorSkillCDPre(NorCDDel);
}

void NorSkillCDPercBuffAction::Undo(CharacterContrBase& h) {
    // The reduction belongs to one use; left in place, it would also scale the next use of this
    // element.
    data->equipValue = 0;
    h.AddNorSkillCDPre(-NorCDDel);
}

void MaxSkillCDPercBuffData::SetDataLevel(const BuffElementDataBase& database) {
    BigPrec = GrownWhenDown(static_cast<const MaxSkillCDPercBuffData&>(database).BigPrec, UpRota, CurLevel);
    AddText(*this, Plus(BigPrec, Pct(BigPrec)));
}

void MaxSkillCDPercBuffAction::Apply(CharacterContrBase& h) {
    // Taken from the length at this moment: 20 seconds at -0.25 stores -5, and the call below then
    // cuts 5 seconds.
    MaxCDDel = h.BigSkillCD() * data->BigPrec;
    h.DelBigSkillCD(-MaxCDDel);
}

void OtherSkillCDPrecBuffData::SetDataLevel(const BuffElementDataBase& database) {
    Prec = GrownWhenDown(static_cast<const OtherSkillCDPrecBuffData&>(database).Prec, UpRota, CurLevel);
    AddText(*this, AbsPct(Prec));
}

void ChangeBigSkillCDSpeedBuffData::SetDataLevel(const BuffElementDataBase& database) {
    AddSpeed = GrownWhenUp(static_cast<const ChangeBigSkillCDSpeedBuffData&>(database).AddSpeed, UpRota, CurLevel);
    const float change = (AddSpeed - 1) * 100;
    AddText(*this, Plus(change, BuffData::OneDecimalText(change)));
}

void ChangeBigSkillCDSpeedBuffAction::Apply(CharacterContrBase& h) {
    // Stores the difference that brings the host to the target speed: from 1 to 1.5 it is 0.5, and
    // a negative target counts as 0.
    add = std::max(data->AddSpeed, 0.0f) - h.BigSkillCDSpeed();
    h.AddBigSkillCDSpeed(add);
}

void RomdonDelCDPreBuffData::SetDataLevel(const BuffElementDataBase& database) {
    Pro = GrownWhenUp(static_cast<const RomdonDelCDPreBuffData&>(database).Pro, UpRota, CurLevel);
    AddText(*this, Pct(Pro));
}

float RomdonDelCDPreBuffAction::OnDelCD(float seconds) const {
    if (!data) return 0;
    return engine::Random::value() <= data->Pro ? data->DelPre * seconds : 0;
}

void RomdonDelCDPreBuffAction::Apply(CharacterContrBase& h) {
    // Recycling takes the filter off the host before the action serves another buff.
    onDelCD = CharacterContrBase::MaxCDDelFilters::Make([this](float seconds) { return OnDelCD(seconds); });
    h.AddMaxCDDelCallBack(onDelCD);
}
