/*
 * Answers a hit on a buffed host with a counter-hit. Each Defense method works out a rounded
 * amount, passes it to ReboundHit and returns the damage it was given, so reflecting does not
 * soften the hit itself. The amount is scaled by the reflect ratio of whichever character strikes
 * back.
 */
#include "battle/buffs/ReboundBuffElements.h"

using namespace BuffElementValues;

namespace {

// Reflected hits being dealt right now (main thread only).
int s_reflecting = 0;

// A pre of 0.2, a value of 500 and a ratio of 1.5 give 150.
float Share(float pre, std::int64_t value, float ratio) { return pre * static_cast<float>(value) * ratio; }

}  // namespace

void ReboundHit(CharacterContrBase& from, std::int64_t value, CharacterContrBase* attacker, int buffId) {
    // A Defense filter triggered by a reflected hit lands here with the count at 1 and stops.
    if (!attacker || s_reflecting > 0) return;
    struct Depth {
        Depth() { ++s_reflecting; }
        // The destructor lowers the count on every way out, exceptions included; a count left
        // above 0 would block all later reflections.
        ~Depth() { --s_reflecting; }
    } depth;
    from.AttackCharacter(value, attacker, buffId, true, true);
}

std::int64_t HurtReboundBuffAction::Defense(std::int64_t damage, CharacterContrBase* attacker, int) {
    if (CharacterContrBase* h = host.get())
        ReboundHit(*h, CharacterContrBase::Round(Share(data->RebountPre, damage, h->RebountValueRatio())), attacker,
                   BuffId());
    return damage;
}

void HurtReboundValueBuffData::SetDataLevel(const BuffElementDataBase& database) {
    const std::int64_t base = static_cast<const HurtReboundValueBuffData&>(database).RebountValue;
    // Starts from the database value, so levelling again does not compound: base 100, UpRota 2.5
    // and CurLevel 4 give 110.
    RebountValue = UpRota > 0 ? CharacterContrBase::Round(UpRota * static_cast<float>(CurLevel) + static_cast<float>(base))
                              : base;
    AddText(*this, std::to_string(RebountValue));
}

std::int64_t HurtReboundValueBuffAction::Defense(std::int64_t damage, CharacterContrBase* attacker, int) {
    if (CharacterContrBase* h = host.get())
        ReboundHit(*h, CharacterContrBase::Round(h->RebountValueRatio() * static_cast<float>(data->RebountValue)),
                   attacker, BuffId());
    return damage;
}

void ReboundFromActtackProBuffAction::Apply(CharacterContrBase& h) {
    characterContrFrom = Host(FromContr());
    BuffDefenseAction::Apply(h);
}

std::int64_t ReboundFromActtackProBuffAction::Defense(std::int64_t damage, CharacterContrBase* attacker, int) {
    // Attack and ratio both come from the buff's source, not from the host.
    if (CharacterContrBase* from = characterContrFrom.get())
        ReboundHit(*from, CharacterContrBase::Round(Share(data->RebountPre, from->Attack(), from->RebountValueRatio())),
                   attacker, BuffId());
    return damage;
}

std::int64_t ReboundSelfActtackProBuffAction::Defense(std::int64_t damage, CharacterContrBase* attacker, int) {
    if (CharacterContrBase* h = host.get())
        ReboundHit(*h, CharacterContrBase::Round(Share(data->RebountPre, h->Attack(), h->RebountValueRatio())),
                   attacker, BuffId());
    return damage;
}

void SetRebountValueRatioBuffData::SetDataLevel(const BuffElementDataBase& database) {
    RebountRatio =
        GrownWhenUp(static_cast<const SetRebountValueRatioBuffData&>(database).RebountRatio, UpRota, CurLevel);
    AddText(*this, AbsPct(RebountRatio));
}
