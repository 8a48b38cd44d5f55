/*
 * Makes soldiers in timed waves, one beside each enemy that stands in a rectangle when the wave
 * starts. RealizationElement prepares one plan for all waves, makes the first wave itself and
 * hooks CreateUpdate, which counts down curTime and makes the rest. CreateWave sets curTime again
 * for the next wave, so the delay is drawn afresh each time.
 */
#include "battle/skills/CreateCallSoldierBySelectEnemySkillData.h"

#include <vector>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

std::shared_ptr<BattleSkillActionInterface> CreateCallSoldierBySelectEnemySkillData::GetAction() {
    return CreateCallSoldierBySelectEnemySkillAction::GetAction(this);
}

void CreateCallSoldierBySelectEnemySkillData::SetDataLevel(const BattleElementData& master) {
    // The master must be of this same kind; the cast does not check it.
    const auto& m = static_cast<const CreateCallSoldierBySelectEnemySkillData&>(master);
    // This kind has no soldier total to raise by level, hence the null pointer and the zeros.
    SoldierSummon::SetLevel(*this, m, *this, nullptr, 0, 0);
}

void CreateCallSoldierBySelectEnemySkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    plan = SoldierSummon::Prepare(*bullet, *data, data->equipValue);
    curTime = 0;
    CreateWave();
    curCount = 1;
    // Removed first, so a repeated realisation does not leave the update hooked twice.
    Detach();
    bullet->UpdateAction.Add(this, &CreateCallSoldierBySelectEnemySkillAction::CreateUpdate);
    if (!data->IsCreateEndNent) StopAction(true);
}

void CreateCallSoldierBySelectEnemySkillAction::CreateWave() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    CharacterContrBase* caster = bullet->FromCharacter.get();
    // Collected first: a new soldier of the enemy camp joins the list it would walk.
    std::vector<engine::Ref<CharacterActionControl>> anchors;
    if (auto* enemies = BattleEnemyManager::Instance().EnemyList())
        for (const auto& e : *enemies) {
            const CharacterActionControl* c = e.get();
            if (!c) continue;
            const engine::Vector3 p = c->transform()->position();
            // All four edges belong to the rectangle.
            const engine::Rect& r = data->CreateRect;
            if (p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax()) anchors.push_back(e);
        }
    for (const auto& a : anchors) {
        CharacterActionControl* anchor = a.get();
        // Making a soldier for an earlier anchor may have removed this one, so the reference is
        // checked again.
        if (!anchor) continue;
        const engine::Vector3 offset{engine::Random::Range(-data->RandomRange.x, data->RandomRange.x),
                                     engine::Random::Range(-data->RandomRange.y, data->RandomRange.y), 0};
        if (data->CreateInFrom) {
            engine::Transform* parent = anchor->transform();
            // ParentPth names a child of the enemy; if it is not found, that enemy gets no
            // soldier.
            if (!data->ParentPth.empty()) parent = parent->Find(data->ParentPth);
            if (parent) SoldierSummon::Make(*data, plan, caster, parent, offset);
        } else {
            SoldierSummon::Make(*data, plan, caster, nullptr, anchor->transform()->position() + offset);
        }
    }
    SoldierSummon::Announce(data->SoldierID);
    // A CreateSpceTime of 2 gives a wait of 1.6 to 2.2 seconds.
    curTime = data->CreateSpceTime * engine::Random::Range(0.8f, 1.1f);
}

void CreateCallSoldierBySelectEnemySkillAction::CreateUpdate() {
    // With a CreateCount of 3, one wave comes at the start and two from the timer, and the update
    // after the third ends the step. The default of -1 ends it on the first update, after one
    // wave.
    if (curCount >= data->CreateCount) {
        Detach();
        StopAction(true);
        return;
    }
    if (curTime <= 0) return;
    curTime -= engine::Time::deltaTime();
    if (curTime > 0) return;
    curTime = 0;
    CreateWave();
    curCount += 1;
}

void CreateCallSoldierBySelectEnemySkillAction::Detach() {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &CreateCallSoldierBySelectEnemySkillAction::CreateUpdate);
}

void CreateCallSoldierBySelectEnemySkillAction::OnStop(bool) {
    curTime = 0;
    // This lives in the element data, not in the action, so it has to be set again before the next
    // use.
    data->equipValue = 0;
    Detach();
}
