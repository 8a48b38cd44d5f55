// A role's creation, initialisation for a battle and its leaving the battle.
#include "battle/characters/PlayerContr.h"

#include <cstdlib>
#include <utility>

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "battle/equipment/EquipmentActionRun.h"
#include "battle/skills/BattlePassiveSkillControl.h"
#include "battle/skills/BattleSkillManager.h"
#include "config/CharacterActionConfig.h"
#include "config/CharacterEquipmentConfig.h"
#include "config/Configs.h"
#include "config/PlayerCharacterConfig.h"
#include "config/SkillBaseConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/roles/EquipmentManager.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/EquipmentAction.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"

// The handler is bound once here and kept, so that ListenToSpeed can register it and later remove
// the same one. The skill point has to be looked up before IniteSkeleton runs, because that moves
// it onto the attack bone. Anchors that are already set are left as they are.
void PlayerContr::Awake() {
    CharacterContrBase::Awake();
    TakeAnchors("VFXRoot");
    engine::Transform* self = transform();
    if (!m_skillStartTrans) m_skillStartTrans = self->Find("SkillPos");
    if (!HUDTrans) HUDTrans = self->Find("HUDTrans");
    IniteSkeleton();
    decelerationHandler_ = MsgManager::MsgDelegate::Bind(this, &PlayerContr::OnGameDeceleration);
}

void PlayerContr::IniteSkeleton() {
    engine::SkeletonPlayer* sk = SkAni();
    if (!sk) return;
    sk->Initialize(false);
    sk->SetEnabled(true);
    OrScale = sk->transform()->localScale();
    // A skeleton without this bone leaves startposBone unchanged. If it is empty, the skill point
    // stays where the prefab put it, and SkillStartTrans does not move it either.
    if (sk->skeletonData && sk->skeletonData->FindBone("Attack_Pose")) startposBone = "Attack_Pose";
    if (!startposBone.empty() && m_skillStartTrans)
        if (auto at = sk->BoneWorldPosition(startposBone)) m_skillStartTrans->SetPosition(*at);
}

// Two forms of the id are in play. The signed one finds the battle record, the absolute one finds
// the configs: with -7 the record comes from key -7, while the role config and ID use 7. The order
// counts, since the skill and equipment steps read role, ID and characterConfig set further up.
void PlayerContr::Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) {
    if (isInite) return;
    const int roleId = std::abs(id);
    // Starts from an empty record, so a role with no entry in this battle does not keep the skills
    // or runes of its last one.
    role = RoleInfo{};
    if (const auto& battle = SGameManager::Instance().battleLevelData) {
        auto it = battle->battleCharacterIdToRole.find(id);
        if (it != battle->battleCharacterIdToRole.end() && it->second) role = *it->second;
    }
    // The record may carry a negative id itself, or none. -7 becomes 7, and 0 is replaced by the
    // id the caller asked for.
    role.roleId = std::abs(role.roleId);
    if (role.roleId == 0) role.roleId = roleId;
    CharacterContrBase::Inite(roleId, attr, kind, camp, level, star);

    CharacterManager& roles = CharacterManager::Instance();
    const PlayerCharacterConfig* config = roles.GetRoleConfig(roleId, -1);
    characterConfig = config ? Formula::GetConfig(Configs::CharacterActionConfigDict(), config->ActionID) : nullptr;
    if (characterConfig) {
        MinAttackRange = characterConfig->MinAttackRange;
        MaxAttackRange = characterConfig->MaxAttackRange;
        Height = characterConfig->Height;
    }
    // The base cooldown speed sits under key -1; without that entry 100 is used.
    const float* base = CommonData::Current().NorCDBaseDic.TryGet(-1);
    baseCdSpeed = base ? *base : 100;
    IniteSkills();
    InitePassiveSkills(config ? std::vector<int>(config->PassiveSkillsExtra.begin(), config->PassiveSkillsExtra.end())
                              : std::vector<int>{});

    ListenToSpeed(true);
    if (const int layer = engine::LayerMask::NameToLayer("Player"); layer >= 0)
        CSExtention::SetLayer(gameObject(), layer, true);
    // Set before the idle animation, the equipment skill and the Inite event, so whatever these
    // reach already finds the role initialised.
    isInite = true;
    curIdleAni = DefaultIdleAni;
    PlayIdleAni();
    orCampTP = camp;
    // Both cuts are added into one sum: the one from skill evolution and the rune bonus of type 2.
    AddNorSkillCDPre(roles.GetSkillEvolustionSubAttackSpeed(&role) + roles.GetRuneAddedPerByType(&role, 2));
    IniteEquipment();
    // A soldier that follows the role starts on this event.
    BroadcastListening(CharacterEventTP::Inite);
}

// Relies on ID, role and characterConfig being set. Without a characterConfig the normal skill id
// is 0, and without max skill data the big cooldown is 0.
void PlayerContr::IniteSkills() {
    MaxSkillID = CharacterManager::Instance().GetMainSkillId(ID, role.SkillEvolutionLevel);
    SetNorSkillID(characterConfig ? characterConfig->NorSkillID : 0);
    // A timer of zero makes the first running frame try a cast at once.
    norSkillCdDownTime = 0;
    SkillMaxBaseConfig = Formula::GetConfig(Configs::SkillBaseConfigDict(), MaxSkillID);
    SkillManager& skills = SkillManager::Instance();
    // Data still held from earlier goes back to the manager before new data is fetched, and the
    // member is emptied first so that it is not handed back twice.
    if (SkillMaxData) skills.RecoveryBattleSkillData(std::exchange(SkillMaxData, nullptr));
    SkillMaxData = skills.GetBattleSkillData(MaxSkillID, Star(), ID);
    SetBigSkillCDSpeed(1);
    SetBigSkillCD(SkillMaxData ? SkillMaxData->SkillSpceTime : 0);
}

// Controls are reused by position, not by skill id. Levels {10:2, 12:3, 20:1} with extras 12 and
// 30 give four controls: 10 at level 1, 12 at 0, 20 at 0 and 30 at 0.
void PlayerContr::InitePassiveSkills(const std::vector<int>& extra) {
    auto& list = PassiveSkillControlList;
    std::size_t used = 0;
    for (const auto& [configId, level] : role.PassiveSkillLevelDic) {
        if (used == list.size()) list.push_back(std::make_shared<BattlePassiveSkillControl>());
        if (!list[used]) list[used] = std::make_shared<BattlePassiveSkillControl>();
        // The record counts levels from 1 and the control from 0, so a stored 2 is passed as 1.
        list[used]->IniteData(this, configId, level - 1);
        list[used]->StartSkill();
        ++used;
    }
    // Also with no levels: another battle's controls must not run as this one's.
    list.resize(used);
    // An extra whose skill is already on the list restarts that control at level 0 instead of
    // adding a second one. Otherwise a new control is appended.
    for (int configId : extra) {
        std::shared_ptr<BattlePassiveSkillControl> control;
        for (const auto& c : list)
            if (c && c->PassiveSkillConfigID == configId) control = c;
        if (!control) control = list.emplace_back(std::make_shared<BattlePassiveSkillControl>());
        control->IniteData(this, configId, 0);
        control->StartSkill();
    }
}

// Clears the old action first, so that both a missing config and a locked entry 0 leave the role
// without one.
void PlayerContr::IniteEquipment() {
    equipAction = nullptr;
    CharacterManager& roles = CharacterManager::Instance();
    const CharacterEquipmentConfig* config = roles.GetCharacterEquipmentConfig(ID);
    if (!config || !roles.IsCharacterEquipmentEntryUnlock(&role, 0)) return;
    equipAction = EquipmentManager::Instance().GetEquipmentAction(config->ActionID);
    // A CONSTANT action is kept in equipAction but not started here.
    if (equipAction && equipAction->m_type != EquipmentAction::CONSTANT) EquipmentActionRun::Start(*equipAction, this);
}

// Marks the role dead before anything else. A DieCallBack listener that calls RecoveryDestroy
// again then returns at once instead of resetting the role a second time.
void PlayerContr::ResetRole() {
    SetIsDead(true);
    isInite = false;
    buffManager->RecoveryDestroy();
    isCanMove = isCanPlayIdle = isCanPlayWalk = true;
    isStopAttack = true;
    SetIsStopBigSkill(true);
    isStopNorSkill = isMaxSkillStopNorSkill = true;
    // The member is emptied before End runs, while the exchanged pointer keeps the action alive
    // until the call is over.
    if (equipAction) EquipmentActionRun::End(*std::exchange(equipAction, nullptr));
    // Listeners are called once and then dropped, so they must subscribe again for the next
    // battle.
    DieCallBack.Invoke(this);
    DieCallBack.Clear();
    AttackedCallBack = nullptr;
    SkillManager& skills = SkillManager::Instance();
    if (SkillMaxData) skills.RecoveryBattleSkillData(std::exchange(SkillMaxData, nullptr));
    if (SkillNorData) skills.RecoveryBattleSkillData(std::exchange(SkillNorData, nullptr));
}

// Each list is emptied before its casts are recycled. A cast that reports its end meanwhile is no
// longer found by RemoveBigSkill, so WillRemoveMaxSkill is not raised twice for it. Passive
// controls stay on their list for InitePassiveSkills to reuse.
void PlayerContr::RecycleCasts() {
    engine::Transform* skillRoot = BattleSkillManager::Instance().SkillRoot.get();
    const auto recycle = [skillRoot](BattleSkillControl& cast) {
        cast.transform()->SetParent(skillRoot, false);
        cast.FromCharacterRecoveryDestroy();
    };
    for (const auto& cast : std::exchange(m_skillMaxControlList, {}))
        if (cast) {
            // Raised before the recycling, while listeners can still use the cast.
            BroadcastListening(CharacterEventTP::WillRemoveMaxSkill, {cast});
            recycle(*cast);
        }
    for (const auto& cast : std::exchange(m_skillNorControlList, {}))
        if (cast) recycle(*cast);
    for (const auto& passive : PassiveSkillControlList)
        if (passive) passive->RecoveryPassiveSkill();
}

void PlayerContr::AfterCleanUp() {
    RecycleCasts();
    ListenToSpeed(false);
    gameObject()->SetActive(false);
}

// The dead check makes a repeated call harmless: no second DieCallBack and no data returned twice.
void PlayerContr::RecoveryDestroy() {
    if (isDead()) return;
    ResetRole();
    AfterCleanUp();
}

// Recycles casts even when the role is already dead and RecoveryDestroy returns early. For a
// living role, WillRemoveMaxSkill is therefore raised before it is marked dead, and the later pass
// finds both cast lists empty.
void PlayerContr::DestroyDic() {
    RecycleCasts();
    RecoveryDestroy();
}

// The flag keeps registration to one at a time, however often a battle starts or ends. When
// switching off, the manager is asked for only if it still exists, which matters during shutdown.
void PlayerContr::ListenToSpeed(bool on) {
    if (on == listensToSpeed_) return;
    listensToSpeed_ = on;
    if (on)
        MsgManager::Instance().Register(BattleMsg::GameDeceleration, decelerationHandler_);
    else if (MsgManager::HasInstance())
        MsgManager::Instance().UnRegister(BattleMsg::GameDeceleration, decelerationHandler_);
}

// A role destroyed in the middle of a battle has not passed through AfterCleanUp, and its handler
// is bound to this object, so it must be removed here.
void PlayerContr::OnDestroy() {
    ListenToSpeed(false);
    CharacterContrBase::OnDestroy();
}

void PlayerContr::OnImmediateGui() {
    // -1 means that no attack has been captured yet.
    if (originAttack == -1) originAttack = Attack();
    DrawAttackOverlay(originAttack, Attack());
}
