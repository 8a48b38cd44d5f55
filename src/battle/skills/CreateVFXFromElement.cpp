#include "battle/skills/CreateVFXFromElement.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillVfx.h"
#include "framework/CSExtention.h"
#include "resources/RsLoadManager.h"

std::shared_ptr<BattleSkillActionInterface> CreateVFXFromElement::GetAction() {
    return CreateVFXFromSkillAction::GetAction(this);
}

void CreateVFXFromElement::OnChangePath() {
    SkillVfx::StripTemplateExtension(VfxPath);
}

void CreateVFXFromSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    vfx = nullptr;
    if (caster) vfx = RsLoadManager::Instance().Get<engine::ParticleSystem>(data->VfxPath);
    if (engine::ParticleSystem* fx = caster ? vfx.get() : nullptr) {
        engine::SceneObject* o = fx->gameObject();
        o->SetActive(false);
        engine::Transform* t = o->transform();
        t->SetParent(caster->VfxRoot ? caster->VfxRoot.get() : caster->transform(), false);
        CSExtention::IdentityTransform(t);
        const engine::Vector3 off = data->OffsetPos;
        t->SetLocalPosition({off.x, data->HeightRota * caster->Height + off.y, off.z});
        t->SetLocalEulerAngles(data->Dire);
        o->SetName(data->VfxPath);
        SkillVfx::LeaveInWorld(t);
        o->SetActive(true);
        fx->stopAction = engine::ParticleSystemStopAction::Destroy;
        fx->Play();
    }
    RealizationElementEnd();
}

void CreateVFXFromSkillAction::OnStop(bool) {
    if (engine::ParticleSystem* fx = vfx.get(); fx && fx->loop) {
        SkillVfx::Release(fx->gameObject());
        vfx = nullptr;
    }
}
