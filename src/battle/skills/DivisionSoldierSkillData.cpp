/*
 * Splits a soldier in one pass: it scales the caster's maximum HP, then creates the remaining
 * pieces at random points around it. The step ends in the same call, also when there is no caster
 * to split.
 */
#include "battle/skills/DivisionSoldierSkillData.h"

#include "battle/characters/CharacterActionControl.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SoldierSummon.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

std::shared_ptr<BattleSkillActionInterface> DivisionSoldierSkillData::GetAction() {
    return DivisionSoldierSkillAction::GetAction(this);
}

void DivisionSoldierSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    if (!caster) {
        RealizationElementEnd();
        return;
    }
    const engine::Vector3 p = caster->transform()->position();
    const engine::Rect& a = data->Area;
    // The area is shifted by half its size to centre it: a caster at x 10 with area x 0 and width
    // 6 gives 7 to 13.
    rect = {p.x + a.xMin() - a.width * 0.5f, p.y + a.yMin() - a.height * 0.5f, a.width, a.height};
    // Taken before the caster's own maximum changes, so the caster and the copies share one value.
    const std::int64_t maxHp = SoldierSummon::Round(data->MaxHPRata * static_cast<double>(caster->MaxHp()));
    caster->SetMaxHp(maxHp);
    caster->AddHP(caster->MaxHp(), nullptr, -1);
    characterTP = SoldierSummon::KindOf(caster->CampType);
    engine::Transform* parent = caster->transform()->parent();
    // Starts at 1 because the caster is a piece itself: `DivisionNum` 3 creates two copies, 1
    // creates none.
    for (int i = 1; i < data->DivisionNum; ++i) {
        const engine::Vector3 at{engine::Random::Range(rect.xMin(), rect.xMax()),
                                 engine::Random::Range(rect.yMin(), rect.yMax()), p.z};
        CharacterActionControl* piece =
            SGameManager::Instance().CreateSoldier(caster->ID, caster->CampType, characterTP, at, caster->BaseAttr.Attack,
                                                   caster->BaseAttr.MaxHP, caster->Level(), caster->Star());
        if (!piece) continue;
        // Replaces the base maximum HP that the piece was created with.
        piece->SetMaxHp(maxHp);
        piece->transform()->SetParent(parent, true);
        piece->transform()->SetPosition(at);
    }
    RealizationElementEnd();
}
