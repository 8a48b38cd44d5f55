/*
 * Carries out the buff steps that change HP and maximum HP. Each action looks up its host, passes
 * the change to it and then reports its step as done, also when there is no host to act on. The
 * step that limits recovery differs: it hangs a filter on the host and stays open until that
 * filter has cut one heal. Where a change must not outlast the buff, `OnRecovery` takes it back or
 * clears what was kept for it.
 */
#include "battle/buffs/HpBuffElements.h"

#include <cmath>

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "battle/buffs/BuffFilterHook.h"
#include "battle/buffs/BuffGrowth.h"
#include "battle/buffs/BuffHostLookup.h"
#include "battle/buffs/BuffValueText.h"

using BuffHostLookup::Character;

// Starts from the base value and not from its own, so calling it again for another level does not
// pile up growth: base 100, `UpRota` 2.5 and level 4 give 110. The text comes last because it
// shows the new value.
void AddHPBuffData::SetDataLevel(const BuffElementDataBase& database) {
    const auto& base = static_cast<const AddHPBuffData&>(database);
    if (UpRota > 0) AddHp = base.AddHp + CharacterContrBase::Round(UpRota * static_cast<float>(CurLevel));
    if (BuffGrowth::HasText(*this))
        parent->AddUpDes(BuffValueText::Signed(BuffValueText::Whole(AddHp), static_cast<double>(AddHp)));
}

void AddHPBuffAction::RealizationElement() {
    if (CharacterContrBase* host = Character(HangContr())) {
        // Healing travels as negative damage, so an `AddHp` of 50 goes in as -50 and a negative
        // one hurts.
        const int id = mBuffActionContr->BuffID;
        // A source heals through its own critical roll.
        if (CharacterContrBase* source = Character(FromContr()))
            source->AttackCharacter(-data->AddHp, host, id, true, false);
        else
            host->Attacked(-data->AddHp, nullptr, id, false, false);
    }
    RealizationElementEnd();
}

void AddMaxHPPreBuffAction::RealizationElement() {
    if (CharacterContrBase* host = Character(HangContr())) {
        // With `Pre` 0.1, a maximum of 2000 and `equipValue` 0.25 the heal is 200 * 0.75 = 150.
        const float amount = data->Pre * static_cast<float>(host->MaxHp()) * (1 - data->equipValue);
        host->AddHP(CharacterContrBase::Round(amount), Character(FromContr()), mBuffActionContr->BuffID);
    }
    RealizationElementEnd();
}

// The reduction sits in the data and not in the action, so it is cleared here or it would still
// apply when the same data runs again.
void AddMaxHPPreBuffAction::OnRecovery() { data->equipValue = 0; }

void ChangeHPPercBuffAction::RealizationElement() {
    characterContr = Character(HangContr());
    if (CharacterContrBase* host = characterContr.get())
        host->AddHPRota(data->Prec, Character(FromContr()), mBuffActionContr->BuffID);
    RealizationElementEnd();
}

void ChangeMaxHPBuffData::SetDataLevel(const BuffElementDataBase& database) {
    const auto& base = static_cast<const ChangeMaxHPBuffData&>(database);
    if (UpRota > 0)
        HP = BuffGrowth::Floor<std::int64_t>(UpRota * static_cast<float>(CurLevel) + static_cast<float>(base.HP));
    if (BuffGrowth::HasText(*this)) parent->AddUpDes(BuffValueText::Whole(HP));
}

void ChangeMaxHPBuffAction::RealizationElement() {
    characterContr = Character(HangContr());
    if (CharacterContrBase* host = characterContr.get()) host->AddMaxHP(data->HP);
    RealizationElementEnd();
}

void ChangeMaxHPPercBuffAction::RealizationElement() {
    characterContr = Character(HangContr());
    if (CharacterContrBase* host = characterContr.get()) host->AddMaxHPRota(data->Prec);
    RealizationElementEnd();
}

void SetHpBuffAction::RealizationElement() {
    // Passes the difference, which is negative when the host has more than `Hp`: from 80 to 30 it
    // is -50.
    if (CharacterContrBase* host = Character(HangContr())) host->AddHP(data->Hp - host->HP(), nullptr, -1);
    RealizationElementEnd();
}

void UpHouseRestoreHPSpeedBuffAction::RealizationElement() {
    const float value = BuffHostLookup::FitmentValue(UpHouseRestoreHPSpeedBuffData::FitmentType);
    // Kept in the member so that the end takes back this very amount, even if the fitments have
    // changed since.
    AddHp = BuffGrowth::Floor<int>(value * data->Pre);
    if (HouseContr* house = BattleHouseManager::Instance().Contr()) house->AddHP(AddHp, nullptr, -1);
    RealizationElementEnd();
}

void UpHouseRestoreHPSpeedBuffAction::OnRecovery() {
    if (HouseContr* house = BattleHouseManager::Instance().Contr())
        house->AddHP(-static_cast<std::int64_t>(AddHp), nullptr, -1);
    // A second recovery then takes nothing more.
    AddHp = 0;
}

void LimitHouseRecoveryBuffData::SetDataLevel(const BuffElementDataBase&) {
    if (BuffGrowth::HasText(*this)) parent->AddUpDes(BuffValueText::AbsPct(Ratio) + "%");
}

void LimitHouseRecoveryBuffAction::RealizationElement() {
    selfContr = Character(HangContr());
    CharacterContrBase* host = selfContr.get();
    // Without a host character the step stays open: nothing can use the filter up.
    if (!host) return;
    // Made once and kept, because removal needs the same callback that was registered.
    if (!filter) filter = BuffFilterHook(this, &LimitHouseRecoveryBuffAction::OnHpChange);
    host->AddHpChangeCallBack(filter);
}

// Gets the HP about to be set and returns the HP to use. At 100 HP, a heal to 140 with `Ratio`
// 0.25 has a gain of 40 and a cut of 10, so 130 comes back. Losses, other sources and id -1 pass
// unchanged and do not use up the filter.
std::int64_t LimitHouseRecoveryBuffAction::OnHpChange(std::int64_t hp, CharacterContrBase* source, int id) {
    CharacterContrBase* host = selfContr.get();
    if (!data || !host) return hp;
    const std::int64_t gain = hp - host->HP();
    if (!dynamic_cast<PlayerContr*>(source) || gain <= 0 || id == -1) return hp;
    const std::int64_t cut = CharacterContrBase::Round(data->Ratio * static_cast<float>(gain));
    // Comes off before the step ends, so HP changes set off by the end are not cut as well.
    Unregister();
    RealizationElementEnd();
    return host->HP() + gain - cut;
}

void LimitHouseRecoveryBuffAction::Unregister() {
    if (CharacterContrBase* host = selfContr.get(); host && filter) host->RemoveHpChangeCallBack(filter);
}

void LimitHouseRecoveryBuffAction::OnRecovery() {
    // Must run before `selfContr` is cleared, since it finds the host through it.
    Unregister();
    selfContr = nullptr;
}
