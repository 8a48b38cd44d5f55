/*
 * Resets a character's shared values for a new life and lowers HP when the maximum drops below it.
 */
#include "battle/CharacterContrBase.h"

#include <algorithm>

#include "battle/SGameManager.h"

void CharacterContrBase::SetMaxHp(std::int64_t value) {
    _maxHp = value;
    // With HP 80, a maximum of 50 lowers HP to 50, while a maximum of 100 leaves it at 80.
    SetHP(std::min(_hp, value));
}

void CharacterContrBase::ChangeCamp(CampTP camp) { CampType = camp; }

void CharacterContrBase::Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) {
    isDead_ = false;
    ID = id;
    level_ = level;
    star_ = star;
    CampType = camp;
    CharacterType = kind;
    isCanSelected_ = true;
    BaseAttr = attr;
    attack_ = attr.Attack;
    speed_ = attr.Speed;
    SetMaxHp(attr.HP);
    // Needed after SetMaxHp, which never raises HP: a reused character at 0 would otherwise stay
    // at 0.
    SetHP(attr.HP);
    criticaHit_ = attr.CriticaHit;
    criticaHitProbability_ = attr.CriticaHitProbability;
}

void CharacterContrBase::OnDestroy() {
    // The battle's lists must not keep a character that is gone.
    if (SGameManager::HasInstance()) SGameManager::Instance().RemoveOtherCharacter(this);
}
