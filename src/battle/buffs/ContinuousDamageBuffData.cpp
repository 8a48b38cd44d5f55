/*
 * Grows a damage-over-time element with its level and deals one hit each time the element takes
 * effect. The hit takes its base from the house's HP, a flat amount or an attack, raises it by
 * `DamageRota` and may add a fitment bonus on a house. It goes out through the source when there
 * is one, else straight to the host. The element ends after each run, also when no host was found.
 */
#include "battle/buffs/ContinuousDamageBuffData.h"

#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "battle/buffs/BuffGrowth.h"
#include "battle/buffs/BuffHostLookup.h"
#include "battle/buffs/BuffValueText.h"
#include "framework/Log.h"

namespace {
std::int64_t Round(float x) { return CharacterContrBase::Round(x); }
}  // namespace

void ContinuousDamageBuffData::SetDataLevel(const BuffElementDataBase& database) {
    // Growth starts from the database value, not from this copy's own, so setting a level again
    // does not compound: 0.5 with `UpRota` 0.1 at level 3 is 0.8.
    const float base = static_cast<const ContinuousDamageBuffData&>(database).DamageRota;
    // Growth may be negative here.
    DamageRota = UpRota != 0 ? base + UpRota * static_cast<float>(CurLevel) : base;
    if (!BuffGrowth::HasText(*this)) return;
    if (IsFromAttack)
        parent->AddUpDes(BuffValueText::AbsPct(DamageRota + 1));
    else
        parent->AddUpDes(BuffValueText::Whole(Damage + Round(DamageRota * static_cast<float>(Damage))));
}

std::int64_t ContinuousDamageBuffAction::BaseDamage(CharacterContrBase& host, CharacterContrBase* source) const {
    // The house share is tested first and so wins over `IsFromAttack`: 1000 maximum HP at 0.1
    // gives 100.
    if (data->IsDamageHouse && dynamic_cast<HouseContr*>(&host))
        return Round(static_cast<float>(host.MaxHp()) * data->HouseMaxHpRatio);
    if (!data->IsFromAttack) return data->Damage;
    // A living source's attack is used as it is; `CharacterAttackRatio` counts only for the role
    // looked up below.
    if (source) return source->Attack();
    if (auto* roles = BattlePlayerManager::Instance().PlayerList()) {
        for (const auto& role : *roles)
            if (role && role->ID == data->CharacterRoleId)
                return Round(static_cast<float>(role->Attack()) * data->CharacterAttackRatio);
    }
    // Without a source or a matching role, an attack-based hit falls back to the flat amount.
    return data->Damage;
}

void ContinuousDamageBuffAction::RealizationElement() {
    if (engine::Transform* hang = HangContr()) {
        CharacterContrBase* host = BuffHostLookup::Character(hang);
        if (!host) {
            Log::Error(ContinuousDamageBuffData::NoCharacterError, LogColor::green);
        } else {
            CharacterContrBase* source = BuffHostLookup::Character(FromContr());
            std::int64_t d = BaseDamage(*host, source);
            d += Round(data->DamageRota * static_cast<float>(d));
            const BuffData* buff = mBuffActionContr->BuffEditorData.get();
            if (dynamic_cast<HouseContr*>(host) && buff) {
                const float hits = buff->LifeTime / buff->SpaceTime;
                if (hits >= 2) {
                    // The fitments' bonus is spread over the hits, less its share of one.
                    const std::int64_t f = Round(BuffHostLookup::FitmentValue(ContinuousDamageBuffData::FitmentType));
                    // With 5 hits and a bonus of 50, this hit gains 50 - 10 = 40.
                    d += f - Round(static_cast<float>(f) / hits);
                }
            }
            damage = d;
            const int id = mBuffActionContr->BuffID;
            if (source)
                source->AttackCharacter(d, host, id, true, false);
            else
                host->Attacked(d, nullptr, id, false, false);
        }
    }
    RealizationElementEnd();
}
