/*
 * Adds attack bonuses to a buff's host, takes them back at recovery, and scales the critical
 * elements' values by level. Each action keeps the character and the amount it added, so recovery
 * subtracts that amount and does not compute it afresh.
 */
#include "battle/buffs/AttackBuffElements.h"

#include <algorithm>

#include "battle/buffs/BuffGrowth.h"
#include "battle/buffs/BuffValueText.h"

using BuffHostLookup::Character;

namespace {

/// The rate grows with `IsPrec`, the flat value otherwise; each writes its own text.
template <class TData>
void LevelCritical(TData& self, const TData& base) {
    // Computed from base and written to self, so levelling the same copy again does not compound
    // as long as base is the unscaled element.
    if (self.IsPrec)
        self.Prec = BuffGrowth::Linear(base.Prec, self);
    else
        TData::Flat(self) = BuffGrowth::Linear(TData::Flat(base), self);
    if (!BuffGrowth::HasText(self)) return;
    self.parent->AddUpDes(self.IsPrec ? BuffValueText::AbsPct(self.Prec) : BuffData::OneDecimalText(TData::Flat(self)));
}

}  // namespace

void AttackPercBuffAction::RealizationElement() {
    host = Character(HangContr());
    if (CharacterContrBase* h = host.get()) {
        // With Prec 0.2 and equipValue 0.25 the host gains 0.15.
        _value = data->Prec * (1 - data->equipValue);
        h->AddAttackRota(_value);
    }
    RealizationElementEnd();
}

void AttackPercBuffAction::OnRecovery() {
    if (!HangContr()) return;
    // _value already includes the reduction, so clearing it here does not alter what is taken
    // back.
    data->equipValue = 0;
    if (CharacterContrBase* h = host.get()) h->AddAttackRota(-_value);
    host = nullptr;
}

void SetAttackOfBuffFromPreBuffAction::RealizationElement() {
    AddAttack = 0;
    tookBoth = false;
    hangChara = Character(HangContr());
    fromChara = Character(FromContr());
    CharacterContrBase* h = hangChara.get();
    CharacterContrBase* f = fromChara.get();
    // Without both characters the step stays open.
    if (!h || !f) return;
    tookBoth = true;
    const std::int64_t own = h->Attack();
    // The difference to the wanted attack: Pre 0.5 of a source's 300 is 150, so a host at 100 gets
    // 50. The clamp below stops at 0: with Pre -0.5 the difference of -250 becomes -100.
    std::int64_t a = CharacterContrBase::Round(data->Pre * static_cast<float>(f->Attack()) - static_cast<float>(own));
    if (own > 0)
        a = std::max(a, -own);
    else if (own < 0)
        a = std::min(a, -own);
    AddAttack = a;
    h->AddAttack(a);
    RealizationElementEnd();
}

void SetAttackOfBuffFromPreBuffAction::OnRecovery() {
    if (CharacterContrBase* h = hangChara.get(); h && tookBoth) h->AddAttack(-AddAttack);
    tookBoth = false;
    hangChara = fromChara = nullptr;
}

void ChangeCriticalBuffData::SetDataLevel(const BuffElementDataBase& database) {
    LevelCritical(*this, static_cast<const ChangeCriticalBuffData&>(database));
}

void ChangeCriticalProbBuffData::SetDataLevel(const BuffElementDataBase& database) {
    LevelCritical(*this, static_cast<const ChangeCriticalProbBuffData&>(database));
}
