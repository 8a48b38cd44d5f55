/*
 * Loads a visual body, hangs it on the bullet and passes on at once, with or without a body.
 * LifeTime decides who ends the body: above 0 a TimedDestroy does, and OnStop merely detaches it;
 * otherwise OnStop hides and releases it.
 */
#include "battle/skills/CreateBallisticElement.h"

#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillVfx.h"
#include "battle/skills/TimedDestroy.h"
#include "data/battledata/BattleSkillData.h"
#include "framework/CSExtention.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"

std::shared_ptr<BattleSkillActionInterface> CreateBallisticElement::GetAction() {
    return CreateBallisticSkillAction::GetAction(this);
}

void CreateBallisticElement::OnChangePath() {
    SkillVfx::StripTemplateExtension(PrefabPath);
}

void CreateBallisticSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    // Without a bullet nothing is loaded, and the failure branch below handles both cases.
    m_Ballistic = bullet ? RsLoadManager::Instance().Get(data->PrefabPath) : nullptr;
    engine::SceneObject* body = m_Ballistic.get();
    if (!body) {
        const BattleSkillData* skill = data->OwnerSkill();
        const int id = skill ? skill->ConfigId : (bullet ? bullet->SkillID : 0);
        Log::Error(data->PrefabPath + CreateBallisticElement::MissingBody + std::to_string(id), LogColor::green);
        // Nothing to place: the chain goes on without a body.
        RealizationElementEnd();
        return;
    }
    body->transform()->SetParent(bullet->transform(), false);
    // Reset after parenting, so the body takes the bullet's pose instead of an offset from it.
    CSExtention::IdentityTransform(body->transform());
    body->SetActive(true);
    if (data->LifeTime > 0) {
        // An existing timer is reused, so one body does not carry two of them.
        TimedDestroy* timer = body->GetComponent<TimedDestroy>();
        if (!timer) timer = body->AddComponent<TimedDestroy>();
        timer->seconds = data->LifeTime;
    }
    RealizationElementEnd();
}

void CreateBallisticSkillAction::OnStop(bool) {
    // The timer may have destroyed the body before the step stops.
    if (engine::SceneObject* body = m_Ballistic.get(); body && !body->IsPendingDestroy()) {
        if (data->LifeTime > 0) {
            SkillVfx::LeaveInWorld(body->transform());
        } else {
            body->SetActive(false);
            SkillVfx::Release(body);
        }
    }
    m_Ballistic = nullptr;
}
