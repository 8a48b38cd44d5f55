#include "battle/CharacterActionControl.h"

#include <algorithm>
#include <string>

#include "battle/BattleEnemyManager.h"
#include "battle/BattlePlayerManager.h"
#include "battle/CharacterRefs.h"
#include "battle/SGameManager.h"
#include "config/CharacterActionConfig.h"
#include "config/Configs.h"
#include "config/SoldierConfig.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "framework/Formula.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

CharacterActionControl* CharacterActionControl::Spawn(int soldierId, engine::Transform* parent, engine::Vector3 pos,
                                                      std::int64_t attack, std::int64_t hp, CharacterTP kind,
                                                      CampTP camp, int level, int star) {
    SoldierConfig* row = Formula::GetConfig(Configs::SoldierConfigDict(), soldierId);
    if (!row) return nullptr;
    CharacterActionConfig* action = Formula::GetConfig(Configs::CharacterActionConfigDict(), row->Action);
    if (!action) return nullptr;
    auto* c = RsLoadManager::Instance().Get<CharacterActionControl>(row->Prefab);
    if (!c) return nullptr;
    engine::Transform* t = c->transform();
    t->SetParent(parent, false);
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetPosition(pos);
    c->gameObject()->SetName(std::to_string(row->ID) + "_" + std::to_string(c->gameObject()->GetInstanceID()));
    const CharAttr attr(hp, hp, attack, engine::Random::Range(action->MoveSpeedMin, action->MoveSpeedMax), 0, 0, 0);
    c->Inite(CharacterActionBaseStruct{row->ID, row->SoldierLv, row->Action, row->SoldierType}, attr, kind, camp,
             level, star);
    return c;
}

void CharacterActionControl::Inite(const CharacterActionBaseStruct& data, const CharAttr& attr, CharacterTP kind,
                                   CampTP camp, int level, int star) {
    soldierConfig = data;
    Inite(data.ID, attr, kind, camp, level, star);
}

void CharacterActionControl::Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) {
    if (isInite) return;
    CharacterContrBase::Inite(id, attr, kind, camp, level, star);
    isDeadAniEnd = false;
    removed_ = false;
    LifeTime = -1;
    characterConfig = Formula::GetConfig(Configs::CharacterActionConfigDict(), soldierConfig.Action);
    if (characterConfig) {
        BaseAttr.BackSpeed = characterConfig->MoveBackSpeed;
        moveBackSpeed_ = characterConfig->MoveBackSpeed;
    }
    ChangeCamp(camp);
    isInite = true;
    orCampTP = camp;
}

void CharacterActionControl::ChangeCamp(CampTP camp) {
    if (isDead() || (isInite && camp == CampType)) return;
    if (CharacterType == CharacterTP::Trap) return;
    LeaveCampList(CampType);
    CampType = camp;
    JoinCampList(camp);
}

void CharacterActionControl::LeaveCampList(CampTP camp) {
    switch (camp) {
        case CampTP::Other: SGameManager::Instance().RemoveOtherCharacter(this); break;
        case CampTP::Enemy:
            if (auto* list = BattleEnemyManager::Instance().EnemyList()) CharacterRefs::Remove(*list, this);
            break;
        case CampTP::Player:
            if (auto* list = BattlePlayerManager::Instance().PlayerSoldierList()) CharacterRefs::Remove(*list, this);
            break;
        default: break;
    }
}

void CharacterActionControl::JoinCampList(CampTP camp) {
    switch (camp) {
        case CampTP::Other: SGameManager::Instance().AddOtherCharacter(this); break;
        case CampTP::Enemy:
            if (auto* list = BattleEnemyManager::Instance().EnemyList()) CharacterRefs::AddOnce(*list, this);
            break;
        case CampTP::Player:
            if (auto* list = BattlePlayerManager::Instance().PlayerSoldierList()) CharacterRefs::AddOnce(*list, this);
            break;
        default: break;
    }
}

void CharacterActionControl::ResetOnDeath() {
    SGameManager::Instance().WaitDestroyCharacterAction(this);
    // A dead character is no target of anyone's, whatever list it was on.
    SGameManager::Instance().RemoveOtherCharacter(this);
    isInite = false;
    SetIsCanSelected(false);
}

void CharacterActionControl::RecoveryDestroy() {
    if (isDead()) return;
    SetIsDead(true);
    ResetOnDeath();
    // Without a death animation the death has played out at once.
    isDeadAniEnd = true;
    CheckRemove();
}

void CharacterActionControl::DestroyDic() {
    if (!isDeadAniEnd) {
        SetIsDead(true);
        ResetOnDeath();
        isDeadAniEnd = true;
    }
    CheckRemove();
}

void CharacterActionControl::CheckRemove() {
    if (!isDeadAniEnd) return;
    SGameManager::Instance().DestroyEndCharacterAction(this);
    engine::SceneObject* go = gameObject();
    if (removed_ || !go || !go->IsAlive() || go->IsPendingDestroy()) return;
    removed_ = true;
    go->SetActive(false);
    RsLoadManagerSystem::Destroy(go);
}
