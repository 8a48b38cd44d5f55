#include "battle/skills/BattlePassiveSkillControl.h"

#include <algorithm>

#include "battle/characters/CharacterContrBase.h"
#include "battle/widgets/ExComFlyPassive.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleConActionInterface.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/BattleSkillManager.h"
#include "config/Configs.h"
#include "config/SkillBaseConfig.h"
#include "config/SkillPassiveConfig.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/BattlePassiveConData.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

namespace {

void StartList(const std::vector<BattleConBasePtr>& conditions,
               std::vector<std::shared_ptr<BattleConActionInterface>>& actions, BattlePassiveSkillControl* passive) {
    actions.reserve(conditions.size());
    for (const auto& condition : conditions) {
        std::shared_ptr<BattleConActionInterface> action = condition->GetAction();
        if (!action) continue;
        actions.push_back(action);
        action->StartAction(passive);
    }
}

void RecoverList(std::vector<std::shared_ptr<BattleConActionInterface>>& actions) {
    const auto taken = std::move(actions);
    actions.clear();
    for (const auto& action : taken) action->RecoveryDestroy();
}

}  // namespace

BattlePassiveSkillControl::BattlePassiveSkillControl() : self_(std::make_shared<BattlePassiveSkillControl*>(this)) {}

BattlePassiveSkillControl::~BattlePassiveSkillControl() { Unhook(); }

CharacterContrBase* BattlePassiveSkillControl::Role() const { return role_.get(); }

void BattlePassiveSkillControl::IniteData(CharacterContrBase* role, int passiveSkillId, int level) {
    // A running one ends first, so its conditions and copies are not left behind.
    RecoveryPassiveSkill();
    FromCharacter = role;
    role_ = role;
    PassiveSkillConfigID = passiveSkillId;
    SkillLevel = level;
    if (role) CampType = role->CampType;
    isDestroy = true;
    skillPassiveConfig = Formula::GetConfig(Configs::SkillPassiveConfigDict(), passiveSkillId);
    if (!skillPassiveConfig || !role) return;
    SkillManager& skills = SkillManager::Instance();
    PassiveSkillData = skills.GetPassiveSkillData(skillPassiveConfig->ConID, level, role->ID);
    EditorSkillData = skills.GetBattleSkillData(skillPassiveConfig->SkillBaseID, level, role->ID);
    SkillConfig = Formula::GetConfig(Configs::SkillBaseConfigDict(), skillPassiveConfig->SkillBaseID);
    if (!PassiveSkillData || !EditorSkillData) {
        // Without either file it cannot start; the copy it did get goes straight back.
        skills.RecoveryBattlePassiveSkillData(std::exchange(PassiveSkillData, nullptr));
        skills.RecoveryBattleSkillData(std::exchange(EditorSkillData, nullptr));
        return;
    }
    isDestroy = false;
    Cd = EditorSkillData->SkillSpceTime;
}

void BattlePassiveSkillControl::StartSkill() {
    CharacterContrBase* role = Role();
    if (isDestroy || !role) return;
    StartList(PassiveSkillData->ConBaseAndList, ConAndActionList, this);
    StartList(PassiveSkillData->ConBaseOrList, ConOrActionList, this);
    isCanReset = false;
    leftCd = 0;
    role->UpdateAction.Remove(this, &BattlePassiveSkillControl::OnUpdate);
    role->UpdateAction.Add(this, &BattlePassiveSkillControl::OnUpdate);
}

void BattlePassiveSkillControl::OnUpdate() {
    CharacterContrBase* role = Role();
    if (isDestroy || !role || !SGameManager::Instance().GameIsStart) return;
    leftCd -= engine::Time::deltaTime();
    if (leftCd > 0) return;
    if (isCanReset) {
        isCanReset = false;
        for (const auto& c : ConAndActionList) c->ResetCon();
        for (const auto& c : ConOrActionList) c->ResetCon();
    }
    const bool all = std::all_of(ConAndActionList.begin(), ConAndActionList.end(),
                                 [](const auto& c) { return c->IsCanLauncher(); });
    if (!all) return;
    const bool any = ConOrActionList.empty() || std::any_of(ConOrActionList.begin(), ConOrActionList.end(),
                                                            [](const auto& c) { return c->IsCanLauncher(); });
    if (!any) return;
    Cast(role);
}

void BattlePassiveSkillControl::Cast(CharacterContrBase* role) {
    isCanReset = true;
    leftCd = Cd;
    const int skillId = skillPassiveConfig->SkillBaseID;
    // A copy per cast: the cast hands its copy back when recycled, so the passive
    // skill's own copy is never pooled while it is still in use.
    std::shared_ptr<BattleSkillData> copy = SkillManager::Instance().GetBattleSkillData(skillId, SkillLevel, role->ID);
    BattleSkillControl* cast = BattleSkillManager::Instance().GetSkillControlFromPool(skillId);
    cast->IniteData(std::move(copy), skillId, SkillLevel);
    SkillList.emplace_back(cast);
    std::weak_ptr<BattlePassiveSkillControl*> self = self_;
    cast->FormRemoveSkill = [self](BattleSkillControl* c) {
        if (auto owner = self.lock()) (*owner)->RemoveSkill(c);
        else c->FromCharacterRecoveryDestroy();
    };
    const engine::Ref<BattleSkillControl> ref(cast);
    cast->StartLuancher(role);
    role->BroadcastListening(CharacterEventTP::PassiveSkill, {ref});
    ShowLabel(role);
}

void BattlePassiveSkillControl::ShowLabel(CharacterContrBase* role) {
    if (!exComFlyPassive) {
        exComFlyPassive = ExComFlyPassive::CreateInstance();
        if (!exComFlyPassive) return;
        engine::Transform* t = exComFlyPassive->recTrans.get();
        t->SetParent(SGameManager::Instance().HUDUIRoot.get(), false);
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        t->SetLocalScale(engine::Vector3::one());
        if (role->HUDTrans) t->SetPosition(role->HUDTrans->position());
        t->gameObject()->SetActive(false);
        if (!skillVfx && !skillPassiveConfig->VFXPath.empty()) {
            if (engine::SceneObject* vfx = RsLoadManager::Instance().Get(skillPassiveConfig->VFXPath)) {
                engine::Transform* v = vfx->transform();
                v->SetParent(role->VfxRoot ? role->VfxRoot.get() : role->transform(), false);
                v->SetLocalRotation(engine::Quaternion::identity());
                v->SetLocalScale(engine::Vector3::one());
                v->SetLocalPosition({0, role->Height / 2, 0});
                vfx->SetActive(false);
                skillVfx = vfx;
            }
        }
        engine::ParticleSystem* particle =
            skillVfx ? skillVfx->GetComponent<engine::ParticleSystem>() : nullptr;
        exComFlyPassive->SetExCom(role->ID,
                                  Formula::GetLanguage(skillPassiveConfig->Name) +
                                      Formula::GetLanguage(skillPassiveConfig->Name1),
                                  particle, nullptr);
    }
    exComFlyPassive->Fly();
}

void BattlePassiveSkillControl::RemoveSkill(BattleSkillControl* cast) {
    auto found = std::find_if(SkillList.begin(), SkillList.end(), [&](const auto& r) { return r.get() == cast; });
    if (found != SkillList.end()) SkillList.erase(found);
    cast->FromCharacterRecoveryDestroy();
    if (CharacterContrBase* role = Role())
        role->BroadcastListening(CharacterEventTP::RemoveSkill, {PassiveSkillConfigID});
}

void BattlePassiveSkillControl::Unhook() {
    if (CharacterContrBase* role = Role()) role->UpdateAction.Remove(this, &BattlePassiveSkillControl::OnUpdate);
}

void BattlePassiveSkillControl::RecoveryPassiveSkill() {
    if (isDestroy) return;
    isDestroy = true;
    if (exComFlyPassive) std::exchange(exComFlyPassive, nullptr)->Destroy();
    Unhook();
    const auto casts = std::move(SkillList);
    SkillList.clear();
    for (const auto& cast : casts)
        if (BattleSkillControl* c = cast.get()) c->FromCharacterRecoveryDestroy();
    RecoverList(ConAndActionList);
    RecoverList(ConOrActionList);
    if (skillVfx) RsLoadManagerSystem::Destroy(skillVfx.get());
    skillVfx = nullptr;
    SkillManager& skills = SkillManager::Instance();
    skills.RecoveryBattlePassiveSkillData(std::exchange(PassiveSkillData, nullptr));
    skills.RecoveryBattleSkillData(std::exchange(EditorSkillData, nullptr));
    if (EndCallBack) EndCallBack();
}
