/*
 * Runs a character's life from spawn to removal. Spawn reads the config rows, fetches the
 * template's component and calls Inite, which joins a camp list and takes the damage numbers.
 * Attacked changes HP and calls RecoveryDestroy when it falls below 1, while DestroyDic ends a
 * life directly. Both go through ResetOnDeath and CheckRemove, with isDead, isDeadAniEnd and
 * removed_ keeping steps from running twice. ResetOnDeath clears isInite, so a reused object can
 * be initialised again.
 */
#include "battle/CharacterActionControl.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "battle/BattleEnemyManager.h"
#include "battle/BattlePlayerManager.h"
#include "battle/CharacterRefs.h"
#include "battle/ExComHurt.h"
#include "battle/SGameManager.h"
#include "config/CharacterActionConfig.h"
#include "config/Configs.h"
#include "config/SoldierConfig.h"
#include "config/TrapConfig.h"
#include "engine/core/Console.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "framework/Formula.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

CharacterActionControl* CharacterActionControl::Spawn(int soldierId, engine::Transform* parent, engine::Vector3 pos,
                                                      std::int64_t attack, std::int64_t hp, CharacterTP kind,
                                                      CampTP camp, int level, int star) {
    // Both rows are looked up before the template is fetched, so an unknown id returns without
    // leaving an object behind.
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
    // Stored first because the overload called next reads soldierConfig.Action to find the action
    // row.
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
    TakeWidgets();
    // Must run while isInite is still false. The base has already set CampType to this camp, so
    // with isInite true the equal-camp test in ChangeCamp would return before the character joined
    // its list.
    ChangeCamp(camp);
    isInite = true;
    orCampTP = camp;
}

void CharacterActionControl::Awake() {
    CharacterContrBase::Awake();
    // Null when the template has no such child; TakeWidgets and Attacked then use the character's
    // own transform.
    hurtUITranRoot = transform()->Find("HurtUITrans");
}

void CharacterActionControl::TakeWidgets() {
    if (MaxHp() < 1) {
        // An id from the trap table may have no HP, so it is not logged as an error.
        if (!Configs::TrapConfigDict().ContainsKey(ID))
            engine::Console::LogError(fmt::format(fmt::runtime(NoMaxHpError), ID));
        return;
    }
    engine::Transform* anchor = hurtUITranRoot ? hurtUITranRoot.get() : transform();
    if (ExComHurt* hurt = ExComHurt::GetExComHurtByPool(anchor)) {
        hurt->SetShowActive(!characterConfig || characterConfig->Type != 2);
        exComHurt = hurt->weak_from_this();
    }
}

void CharacterActionControl::Attacked(std::int64_t value, CharacterContrBase* attacker, int skillId, bool isCritical,
                                      bool isRebound) {
    if (value == 0 || isDead() || !isInite || !IsCanSelected()) return;
    if (value > 0 && HP() <= 0) return;
    // Negative values heal, and at full HP there is nothing to heal, so no callback runs.
    if (value < 0 && HP() >= MaxHp()) return;
    // Filters and callbacks below may destroy the attacker; the Ref then reads as null where a raw
    // pointer would dangle.
    const engine::Ref<CharacterContrBase> attackerRef(attacker);
    const std::shared_ptr<ExComHurt> hurt = exComHurt.lock();
    if (value > 0) {
        std::int64_t reduction = 0;
        const auto filters = defenseCallBackList.Snapshot();
        // Runs the latest filter first. Each one receives the original value, not the previous
        // result, and the differences add up: for a hit of 100, filters returning 70 and 90 give
        // -30 and -10, so 60 remains. The snapshot lets a filter change the list during the pass.
        for (auto it = filters.rbegin(); it != filters.rend(); ++it)
            reduction += (**it)(value, attackerRef.get(), skillId) - value;
        // Tested after the filters, so they still see the hit, but no number is shown and no HP is
        // lost.
        if (m_isInvincible) return;
        if (reduction != 0 && hurt) hurt->SetExCom(-reduction, 1, isCritical);
        // A shield or a reduction absorbs the hit at most; it never heals.
        value = std::max<std::int64_t>(0, value + reduction);
        if (value > 0 && hurt) {
            const bool strongRebound = attackerRef && attackerRef->RebountValueRatio() > 1;
            hurt->SetExCom(value, isRebound ? (strongRebound ? 3 : 2) : 0, isCritical);
        }
        if (hurt && CampType == CampTP::Enemy && hurt->recTrans) {
            engine::Transform* anchor = hurtUITranRoot ? hurtUITranRoot.get() : transform();
            hurt->recTrans->SetPosition(anchor->position());
        }
        // A fully absorbed hit arrives here with value 0: it shows no damage number, yet the
        // callback and the Hurted event still run.
        if (AttackedCallBack) AttackedCallBack(this, value);
        BroadcastListening(CharacterEventTP::Hurted, {attackerRef});
    }
    // Subtracting covers both directions: at HP 40, a value of 30 gives 10 and a value of -30
    // gives 70. The callback's result, not the plain difference, becomes the new HP, so the limits
    // are checked afterwards.
    SetHP(InvokeHpChangeCallBack(HP() - value, attackerRef.get(), skillId));
    if (HP() < 1) {
        SetHP(0);
        MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(this), std::any(attackerRef)});
        // Sent before RecoveryDestroy, so listeners see HP at 0 while isDead is still false and
        // the death callbacks are still in place.
        MsgManager::Instance().Broadcast(BattleMsg::CharacterDie, &args);
        RecoveryDestroy();
    } else if (HP() > MaxHp()) {
        SetHP(MaxHp());
    }
}

void CharacterActionControl::ChangeCamp(CampTP camp) {
    if (isDead() || (isInite && camp == CampType)) return;
    // A trap stands in no camp list, so there is nothing to move.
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
        // All is a combination of camps and has no list of its own.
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
    if (DieCallBack.HasSubscribers()) {
        // Cleared after the call, so subscribers from this life are not called again in the next
        // one.
        DieCallBack.Invoke(this);
        DieCallBack.Clear();
    }
    AttackedCallBack = nullptr;
    buffManager->RecoveryDestroy();
    UpdateAction.Clear();
    // A dead character is no target of anyone's, whatever list it was on.
    SGameManager::Instance().RemoveOtherCharacter(this);
    // Makes Attacked ignore the character from here on and lets the next Inite through.
    isInite = false;
    SetIsCanSelected(false);
    m_isInvincible = false;
    isMoveRent = false;
    isCanMove = isCanPlayIdle = isCanPlayWalk = false;
    isStopAttack = true;
    AniSuffix.clear();
    enemyActionEventDic.clear();
}

void CharacterActionControl::AfterCleanUp() { BroadcastListening(CharacterEventTP::DieBack, {CharacterRefs::Arg(this)}); }

void CharacterActionControl::RecoveryDestroy() {
    if (isDead()) return;
    // Raised before any state is reset, so listeners still find the living character's values;
    // DieBack follows after the reset.
    BroadcastListening(CharacterEventTP::DieFront, {CharacterRefs::Arg(this)});
    // Set before the callbacks in ResetOnDeath run, so one that calls RecoveryDestroy again
    // returns at the guard above.
    SetIsDead(true);
    ResetOnDeath();
    // Without a death animation the death has played out at once.
    ReportDeathToSide();
    AfterCleanUp();
    isDeadAniEnd = true;
    CheckRemove();
}

void CharacterActionControl::DestroyDic() {
    // After a death that has played out, only the removal is left. Otherwise the life ends here
    // without DieFront and without a report to the character's side.
    if (!isDeadAniEnd) {
        SetIsDead(true);
        ResetOnDeath();
        AfterCleanUp();
        isDeadAniEnd = true;
    }
    CheckRemove();
}

void CharacterActionControl::CheckRemove() {
    if (!isDeadAniEnd) return;
    SGameManager::Instance().DestroyEndCharacterAction(this);
    engine::SceneObject* go = gameObject();
    if (removed_ || !go || !go->IsAlive() || go->IsPendingDestroy()) return;
    // A pooled object can stay alive after being handed back, so this flag, not the liveness test,
    // stops a second hand-over. Inite clears it for the next life.
    removed_ = true;
    // Matches TakeWidgets, which takes damage numbers only for a character with HP.
    if (MaxHp() > 0)
        if (auto hurt = exComHurt.lock()) hurt->Recycle();
    exComHurt.reset();
    go->SetActive(false);
    RsLoadManagerSystem::Destroy(go);
}

void CharacterActionControl::ReportDeathToSide() {
    if (CampType == CampTP::Player)
        BattlePlayerManager::Instance().RemoveSoldier(this);
    else
        BattleEnemyManager::Instance().EnemyDie(this);
}
