#include "battle/skills/CreateVFXOnSelectElement.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillVfx.h"
#include "resources/RsLoadManager.h"

namespace {

using Hook = BattleSkillBulletControl::CharacterEvent;

engine::Transform* EffectRoot(CharacterContrBase* c) {
    return c->VfxRoot ? c->VfxRoot.get() : c->transform();
}

}  // namespace

std::shared_ptr<BattleSkillActionInterface> CreateVFXOnSelectElement::GetAction() {
    return CreateVFXOnSelectSkillAction::GetAction(this);
}

void CreateVFXOnSelectSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (VFXList.capacity() == 0) VFXList.reserve((bullet ? bullet->GetSelectCharacter().size() : 0) + 1);
    VFXList.clear();
    const auto state = static_cast<SelectState>(data->State);
    if (bullet && (state == SelectState::None || state == SelectState::AddSelect)) {
        // Copied: making an effect may change the selection through other handlers.
        const auto selected = bullet->GetSelectCharacter();
        for (const auto& c : selected)
            if (c) MakeEffect(c.get());
    }
    if (bullet && state == SelectState::AddSelect) {
        bullet->AddSelectCallBack.Add(this, &CreateVFXOnSelectSkillAction::MakeEffect);
        if (data->IsFloorCharacterDie) bullet->RemoveSelectCallBack.Add(this, &CreateVFXOnSelectSkillAction::OnLeave);
    } else if (bullet && state == SelectState::RemoveSelect) {
        bullet->RemoveSelectCallBack.Add(this, &CreateVFXOnSelectSkillAction::MakeEffect);
    }
    RealizationElementEnd();
}

void CreateVFXOnSelectSkillAction::MakeEffect(CharacterContrBase* character) {
    if (!character) return;
    engine::ParticleSystem* fx = RsLoadManager::Instance().Get<engine::ParticleSystem>(data->VfxPath);
    if (!fx) return;
    engine::SceneObject* o = fx->gameObject();
    o->SetActive(false);
    isloop = fx->loop;
    engine::Transform* t = o->transform();
    t->SetParent(EffectRoot(character), false);
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalEulerAngles(data->OffsetAngle);
    const engine::Vector3 off = data->OffsetPos;
    t->SetLocalPosition({off.x, data->HeightRota * character->Height + off.y, off.z});
    if (!data->IsFloorCharacter) {
        SkillVfx::LeaveInWorld(t);
    } else if (data->IsFloorCharacterDie) {
        character->DieCallBack.Add(this, &CreateVFXOnSelectSkillAction::OnCharacterDie);
        hooked.emplace_back(character);
    }
    o->SetActive(true);
    if (fx->loop) VFXList.emplace_back(fx);
    const float size = data->OffsetSize * (data->IsSizeFloorHeight ? character->Height : 1.0f);
    t->SetLocalScale({size, size, size});
    o->SetName(data->VfxPath);
    fx->stopAction = engine::ParticleSystemStopAction::Destroy;
    fx->Play();
}

void CreateVFXOnSelectSkillAction::OnLeave(CharacterContrBase* character) {
    if (character && !character->isDead())
        character->DieCallBack.Remove(this, &CreateVFXOnSelectSkillAction::OnCharacterDie);
}

void CreateVFXOnSelectSkillAction::OnCharacterDie(CharacterContrBase* character) {
    if (!character) return;
    character->DieCallBack.Remove(this, &CreateVFXOnSelectSkillAction::OnCharacterDie);
    // Effects are named by their path, which holds "/": a path lookup would miss them.
    engine::Transform* root = EffectRoot(character);
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == data->VfxPath && !child->gameObject()->IsPendingDestroy()) {
            SkillVfx::Release(child->gameObject());
            return;
        }
    }
}

void CreateVFXOnSelectSkillAction::OnStop(bool) {
    if (!Bullet() || !isloop) return;
    for (const auto& fx : VFXList)
        if (fx) SkillVfx::Release(fx->gameObject());
    VFXList.clear();
}

void CreateVFXOnSelectSkillAction::OnRecovery() {
    // The action serves another skill next; a death handler left behind would act with
    // that skill's data.
    for (const auto& c : hooked)
        if (c) c->DieCallBack.Remove(this, &CreateVFXOnSelectSkillAction::OnCharacterDie);
    hooked.clear();
}
