#include "battle/skills/CreateVFXFloorBulletElement.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillVfx.h"
#include "data/battledata/BattleSkillData.h"
#include "resources/RsLoadManager.h"

std::shared_ptr<BattleSkillActionInterface> CreateVFXFloorBulletElement::GetAction() {
    return CreateVFXFloorBulletSkillActon::GetAction(this);
}

void CreateVFXFloorBulletSkillActon::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    vfx = bullet ? RsLoadManager::Instance().Get<engine::ParticleSystem>(data->VfxPath) : nullptr;
    if (engine::ParticleSystem* fx = vfx.get()) {
        engine::Transform* t = fx->transform();
        t->SetParent(bullet->transform(), false);
        t->SetLocalScale({data->OffsetSize, data->OffsetSize, data->OffsetSize});
        t->SetLocalEulerAngles(data->OffsetAngle);
        t->SetLocalPosition(data->OffsetPos);
        if (data->IsNoFloor) SkillVfx::LeaveInWorld(t);
        fx->stopAction = engine::ParticleSystemStopAction::Destroy;
        fx->gameObject()->SetActive(true);
        fx->Play();
        const BattleSkillData* skill = data->OwnerSkill();
        CharacterContrBase* caster = bullet->FromCharacter.get();
        if (skill && skill->IsDestroyFloorFromDie && caster) {
            Unhook();
            caster->DieCallBack.Add(this, &CreateVFXFloorBulletSkillActon::OnCasterDie);
            hookedCaster = caster;
        }
    }
    RealizationElementEnd();
}

void CreateVFXFloorBulletSkillActon::OnCasterDie(CharacterContrBase*) {
    if (engine::ParticleSystem* fx = vfx.get()) {
        fx->gameObject()->SetActive(false);
        SkillVfx::Release(fx->gameObject());
        vfx = nullptr;
    }
    Unhook();
}

void CreateVFXFloorBulletSkillActon::Unhook() {
    if (CharacterContrBase* caster = hookedCaster.get())
        caster->DieCallBack.Remove(this, &CreateVFXFloorBulletSkillActon::OnCasterDie);
    hookedCaster = nullptr;
}

void CreateVFXFloorBulletSkillActon::OnStop(bool) {
    if (engine::ParticleSystem* fx = vfx.get()) {
        if (fx->loop) {
            fx->gameObject()->SetActive(false);
            SkillVfx::Release(fx->gameObject());
        } else {
            SkillVfx::LeaveInWorld(fx->transform());
        }
        vfx = nullptr;
    }
    // Past the step the effect is no longer this action's; a later death must not reach
    // whatever the pooled action serves next.
    Unhook();
}
