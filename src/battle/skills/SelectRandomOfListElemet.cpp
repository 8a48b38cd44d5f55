/*
 * Makes one pick per use and passes on at once. RealizationElement stores the caster's attack
 * range in CheckDisX before it calls Choose, which reads it. When Choose returns null, the
 * selection stays as it was.
 */
#include "battle/skills/SelectRandomOfListElemet.h"

#include <cmath>

#include "battle/characters/CharacterActionControl.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"
#include "engine/math/Random.h"

std::shared_ptr<BattleSkillActionInterface> SelectRandomOfListElemet::GetAction() {
    return SelectRandomOfListSkillAction::GetAction(this);
}

void SelectRandomOfListSkillAction::RealizationElement() {
    contrBase = nullptr;
    BattleSkillBulletControl* bullet = Bullet();
    const CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    if (caster) {
        CheckDisX = caster->MaxAttackRange;
        // A cast from the enemy camp makes no pick but still passes on.
        if (caster->CampType != CampTP::Enemy) contrBase = Choose(*caster);
        if (CharacterContrBase* chosen = contrBase.get()) bullet->AddSelect(chosen);
    }
    RealizationElementEnd();
}

CharacterContrBase* SelectRandomOfListSkillAction::Choose(const CharacterContrBase& caster) const {
    // A soldier's own target comes first, wherever it stands.
    if (dynamic_cast<const CharacterActionControl*>(&caster))
        if (CharacterContrBase* target = caster.TargetCharacter()) return target;
    auto* enemies = SelectGroups::EnemyList();
    if (!enemies || enemies->empty()) return nullptr;
    const int n = static_cast<int>(enemies->size());
    const int start = engine::Random::Range(0, n);
    const float x = caster.transform()->position().x;
    // Walks the whole list once from the random start, wrapping at its end: with n = 4 and start =
    // 2 it tries 2, 3, 0, 1. The first match wins.
    for (int k = 0; k < n; ++k) {
        CharacterContrBase* c = (*enemies)[static_cast<std::size_t>((start + k) % n)].get();
        if (c && SelectGroups::IsLiveTarget(*c) && std::fabs(c->transform()->position().x - x) <= CheckDisX) return c;
    }
    return nullptr;
}
