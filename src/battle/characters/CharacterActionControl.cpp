// Creation, initialisation, camps, damage taken, death and removal.
#include "battle/characters/CharacterActionControl.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/widgets/ExComHurt.h"
#include "battle/widgets/ExComSceneHP.h"
#include "battle/characters/HouseContr.h"
#include "battle/SGameManager.h"
#include "battle/behaviours/SoldierActionDataManager.h"
#include "battle/skills/BattleSkillManager.h"
#include "config/CharacterActionConfig.h"
#include "config/Configs.h"
#include "config/SoldierConfig.h"
#include "config/TrapConfig.h"
#include "data/CommonData.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Console.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

// Carries a battle character from its config rows through its life to its removal. Spawn places
// the template and calls Inite, which resets the per-life state, takes the widgets, enters a camp
// through ChangeCamp and starts the behaviours. Attacked lowers HP and below 1 calls
// RecoveryDestroy; from there control runs through ResetOnDeath, the death animation and the fade
// to CheckRemove, which hands the object back once isDeadAniEnd is set and both cast lists are
// empty. DestroyDic is the short way to the same end. The flags isInite, isDead, isDeadAniEnd and
// removed_ mark these stages, so the order in which they change matters.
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

void CharacterActionControl::Awake() {
    CharacterContrBase::Awake();
    engine::Transform* self = transform();
    // References already set on the template win; a child is looked up by name just for those
    // still empty. The attack and check points fall back to the character itself, while the others
    // may stay null, so their users test them.
    if (!AttackHitTrans) AttackHitTrans = self;
    if (!CheckTrans) CheckTrans = self;
    if (!VfxRoot) VfxRoot = self->Find("VFXRoot");
    if (!m_skillStartTrans) m_skillStartTrans = self->Find("SkillPos");
    if (!hurtUITranRoot) hurtUITranRoot = self->Find("HurtUITrans");
    if (!hpUITranRoot) hpUITranRoot = self->Find("HPUITrans");
    if (engine::Transform* ani = self->Find("Ani"))
        if (auto* sk = ani->gameObject()->GetComponent<engine::SkeletonPlayer>()) SetSkAni(sk);
    if (engine::SkeletonPlayer* sk = SkAni()) {
        sk->Initialize(false);
        OrScale = sk->transform()->localScale();
        sk->SetEnabled(true);
    }
    collider_ = gameObject()->GetComponentInChildren<engine::BoxCollider>(true);
    // The collider gives the box by its lower corner and size. Without one, the size comes from
    // the skeleton data: a width of 200 at scale 1.5 gives 200 * 0.01 * 1.5 = 3, with the
    // character's position as x and y. With neither, rect is left as it was.
    if (collider_) {
        const engine::Rect box = collider_->WorldRect();
        rect = {box.xMin(), box.yMin(), box.width, box.height};
    } else if (engine::SkeletonPlayer* sk = SkAni(); sk && sk->skeletonData) {
        const engine::Vector3 pos = self->position();
        const engine::Vector3 scale = sk->transform()->localScale();
        rect = {pos.x, pos.y, sk->skeletonData->width * 0.01f * scale.x, sk->skeletonData->height * 0.01f * scale.y};
    }
    ActionMananger = std::make_unique<SoldierActionDataManager>();
    // Bound once and kept, so that Register and every later UnRegister are given the same
    // delegate.
    decelerationHandler_ = MsgManager::MsgDelegate::Bind(this, &CharacterActionControl::OnGameDeceleration);
}

void CharacterActionControl::Inite(const CharacterActionBaseStruct& data, const CharAttr& attr, CharacterTP kind,
                                   CampTP camp, int level, int star) {
    soldierConfig = data;
    Inite(data.ID, attr, kind, camp, level, star);
}

void CharacterActionControl::Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) {
    // ResetOnDeath clears isInite, which is what lets a pooled character pass here again for its
    // next life.
    if (isInite) return;
    // Taken from its pool: whoever listened to the last life must not hear this one.
    if (removed_) AllActionEvent.Clear();
    CharacterContrBase::Inite(id, attr, kind, camp, level, star);
    engine::SkeletonPlayer* sk = SkAni();
    // Recorded here because the code below may move the skill point onto the attack bone. With a
    // skeleton the value is in the skeleton's space, otherwise it is the point's own local
    // position.
    if (m_skillStartTrans)
        OrSkillPos = sk ? sk->transform()->InverseTransformPoint(m_skillStartTrans->position())
                        : m_skillStartTrans->localPosition();
    _isMoveEnd = false;
    ReplaceAniNameFunc = nullptr;
    isDeadAniEnd = false;
    removed_ = false;
    endAplaTween.reset();
    norSkillCdDownTime = 0;
    LifeTime = -1;
    isFristShowInScreen = false;
    BirdPos = transform()->position();

    // The row comes from soldierConfig, not from the id parameter, so a direct call of this
    // overload works with the soldier values stored earlier. When the row is missing, this block
    // leaves ranges, height and cool-down base untouched.
    characterConfig = Formula::GetConfig(Configs::CharacterActionConfigDict(), soldierConfig.Action);
    if (characterConfig) {
        BaseAttr.BackSpeed = characterConfig->MoveBackSpeed;
        moveBackSpeed_ = characterConfig->MoveBackSpeed;
        MinAttackRange = characterConfig->MinAttackRange;
        MaxAttackRange = characterConfig->MaxAttackRange;
        Height = characterConfig->Height;
        moveAniBaseScale = characterConfig->AniBaseSpeed;
        // A type without an entry in the table gets 100 as its cool-down base.
        const float* base = CommonData::Current().NorCDBaseDic.TryGet(characterConfig->Type);
        baseCdSpeed = base ? *base : 100;
        SetNorSkillID(characterConfig->NorSkillID);
    }

    if (sk) {
        // Follows the slot "Attack_Pose" to its bone and keeps the bone's name. The index is
        // checked against the bone list, so a slot without a valid bone leaves the name empty and
        // the skill point where it is.
        startposBone.clear();
        if (sk->skeletonData)
            if (const auto* slot = sk->skeletonData->FindSlot("Attack_Pose");
                slot && slot->bone >= 0 && slot->bone < static_cast<int>(sk->skeletonData->bones.size()))
                startposBone = sk->skeletonData->bones[slot->bone].name;
        if (!startposBone.empty() && m_skillStartTrans)
            if (auto at = sk->BoneWorldPosition(startposBone)) m_skillStartTrans->SetPosition(*at);
        // The fade of an earlier death leaves the alpha at 0, so a reused character would be
        // invisible without this.
        sk->color.a = 1;
        sk->Initialize(true);
        ChangeAniSkin(DefaultSkinName);
        ChangeIdleAni(DefaultIdleAni, false);
        ChangeWalkAni(DefaultWalkAni, true);
        if (Speed() != 0) PlayWalkAni();
    }

    // Must come before ChangeCamp, which updates the HP bar taken here.
    TakeWidgets();
    ChangeCamp(camp);
    ForceRefreshTargetCharacter();
    // Set after ChangeCamp, because an initialised character whose camp is unchanged is turned
    // away there and would not be entered in its camp's list. The behaviours started below already
    // see an initialised character.
    isInite = true;
    orCampTP = camp;
    ActionMananger->IniteData(this);
    ActionMananger->StartAction();
    // The flag keeps the registration single; AfterCleanUp, OnDisable and OnDestroy each withdraw
    // it under the same flag.
    if (!listensToSpeed_) {
        MsgManager::Instance().Register(BattleMsg::GameDeceleration, decelerationHandler_);
        listensToSpeed_ = true;
    }
    BroadcastListening(CharacterEventTP::Inite);
}

void CharacterActionControl::TakeWidgets() {
    // A character without HP gets no hurt effect, damage numbers or bar. That is expected of an id
    // in the trap table and logged as an error for any other.
    if (MaxHp() < 1) {
        if (!Configs::TrapConfigDict().ContainsKey(ID))
            engine::Console::LogError(fmt::format(fmt::runtime(NoMaxHpError), ID));
        return;
    }
    DestroyHurtVfx();
    if (engine::SceneObject* vfx = RsLoadManager::Instance().Get(HurtVfxPath)) {
        vfx->SetActive(false);
        vfx->transform()->SetParent(VfxRoot ? VfxRoot.get() : transform(), false);
        vfx->transform()->SetLocalPosition(HurtVfxPos);
        vfx->transform()->SetLocalScale(engine::Vector3::one());
        m_HurtVfx = vfx;
    }
    // Type 2 hides both the damage numbers and the bar, type 0 hides just the bar. A missing row
    // counts as -1 and hides neither by type, but the bar still requires the enemy camp.
    const int type = characterConfig ? characterConfig->Type : -1;
    if (ExComHurt* hurt = ExComHurt::GetExComHurtByPool(hurtUITranRoot ? hurtUITranRoot.get() : transform())) {
        hurt->SetShowActive(type != 2);
        // Held weakly, since the widgets can go away before the character does; each use has to
        // lock the pointer and accept null.
        exComHurt = hurt->weak_from_this();
    }
    if (ExComSceneHP* bar = ExComSceneHP::GetExComHPByPool(hpUITranRoot ? hpUITranRoot.get() : transform())) {
        bar->recTrans->gameObject()->SetName(
            fmt::format("ExComSceneHP_{0}_{1}", ID, gameObject()->GetInstanceID()));
        bar->ShowHP(HP(), MaxHp());
        bar->ShowDefense(0, 0);
        bar->SetShowActive(type != 0 && type != 2 && CampType == CampTP::Enemy);
        exComSceneHP = bar->weak_from_this();
    }
}

void CharacterActionControl::DestroyHurtVfx() {
    if (m_HurtVfx) RsLoadManagerSystem::Destroy(m_HurtVfx.get());
    m_HurtVfx = nullptr;
}

void CharacterActionControl::ShowHPUI() {
    if (auto bar = exComSceneHP.lock()) bar->ShowHP(HP(), MaxHp());
}

void CharacterActionControl::ShowDefense(std::int64_t current, std::int64_t max) {
    if (isDead()) return;
    if (auto bar = exComSceneHP.lock()) bar->ShowDefense(current, max);
}

void CharacterActionControl::Attacked(std::int64_t value, CharacterContrBase* attacker, int skillId, bool isCritical,
                                      bool isRebound) {
    // Positive values are damage and negative ones healing. Zero, a dead, uninitialised or
    // unselectable character, damage at no HP and healing at full HP all end here without any
    // callback.
    if (value == 0 || isDead() || !isInite || !IsCanSelected()) return;
    if (value > 0 && HP() <= 0) return;
    if (value < 0 && HP() >= MaxHp()) return;
    // The filters and callbacks below run foreign code that may remove the attacker, so it is read
    // again through this reference each time instead of through the raw pointer.
    const engine::Ref<CharacterContrBase> attackerRef(attacker);
    const std::shared_ptr<ExComHurt> hurt = exComHurt.lock();
    if (value > 0) {
        std::int64_t reduction = 0;
        // Works on a snapshot, so a filter may add or remove filters while running. Each filter,
        // the latest first, gets the full original value and their differences are summed: for a
        // hit of 100, filters returning 70 and 90 give -30 and -10, so 60 remains and 40 is shown
        // as absorbed.
        const auto filters = defenseCallBackList.Snapshot();
        for (auto it = filters.rbegin(); it != filters.rend(); ++it)
            reduction += (**it)(value, attackerRef.get(), skillId) - value;
        // Tested after the filters, so they still run for an invincible character, but no number,
        // callback or HP change follows. Healing does not pass this test.
        if (m_isInvincible) return;
        if (reduction != 0 && hurt) hurt->SetExCom(-reduction, 1, isCritical);
        // A shield or a reduction absorbs the hit at most; it never heals.
        value = std::max<std::int64_t>(0, value + reduction);
        if (value > 0 && hurt) {
            // Display kind 0 is a plain hit, 2 a rebound, and 3 a rebound from an attacker whose
            // ratio is above 1; kind 1 above is the absorbed part.
            const bool strongRebound = attackerRef && attackerRef->RebountValueRatio() > 1;
            hurt->SetExCom(value, isRebound ? (strongRebound ? 3 : 2) : 0, isCritical);
        }
        if (hurt && CampType == CampTP::Enemy && hurt->recTrans) {
            engine::Transform* anchor = hurtUITranRoot ? hurtUITranRoot.get() : transform();
            hurt->recTrans->SetPosition(anchor->position());
        }
        // Called with the value left after the filters, which can be 0 for a fully absorbed hit;
        // the Hurted event is raised in that case too.
        if (AttackedCallBack) AttackedCallBack(this, value);
        if (IsListened(CharacterEventTP::Hurted)) BroadcastListening(CharacterEventTP::Hurted, {attackerRef});
    }
    // The callback has the last word on the new HP, and its result is then brought into range.
    // With 30 HP, a hit of 50 proposes -20, which becomes 0 and a death; with 90 of 100 HP, a
    // value of -25 proposes 115, which becomes 100.
    SetHP(InvokeHpChangeCallBack(HP() - value, attackerRef.get(), skillId));
    if (HP() < 1) {
        SetHP(0);
        // Broadcast before RecoveryDestroy, so listeners meet the character with its callbacks and
        // behaviours still in place.
        MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(this), std::any(attackerRef)});
        MsgManager::Instance().Broadcast(BattleMsg::CharacterDie, &args);
        RecoveryDestroy();
    } else if (HP() > MaxHp()) {
        SetHP(MaxHp());
    }
}

void CharacterActionControl::ChangeCamp(CampTP camp) {
    if (isDead() || (isInite && camp == CampType)) return;
    engine::Transform* self = transform();
    // A trap enters no camp list, takes the layer "Player" whatever camp is asked for, and returns
    // before the base call.
    if (CharacterType == CharacterTP::Trap) {
        SetIsMoveEnd(false);
        PlayerTPCeneter = self->position();
        SetTargetCharacter(nullptr);
        SetCampLayer("Player");
        return;
    }
    // Reads the old camp from CampType, which is why the base call that completes the change
    // stands at the end.
    LeaveCampList(CampType);
    const std::shared_ptr<ExComSceneHP> bar = MaxHp() >= 1 ? exComSceneHP.lock() : nullptr;
    SetIsMoveEnd(false);
    switch (camp) {
        case CampTP::Other:
        case CampTP::Enemy:
            // FarPoint stands for having no rest point; SetIsMoveRent tests for it. These camps go
            // for the house, while the others rest where they stand and start without a target.
            PlayerTPCeneter = FarPoint;
            SetTargetCharacter(BattleHouseManager::Instance().Contr());
            break;
        default:
            PlayerTPCeneter = self->position();
            SetTargetCharacter(nullptr);
            break;
    }
    JoinCampList(camp);
    switch (camp) {
        case CampTP::Other: SetCampLayer("Other"); break;
        case CampTP::Enemy: SetCampLayer("Enemy"); break;
        default: SetCampLayer("Player"); break;
    }
    if (bar) {
        if (camp == CampTP::Enemy)
            bar->ShowHP(HP(), MaxHp());
        else
            bar->ShowHP(0, 0);
    }
    CharacterContrBase::ChangeCamp(camp);
}

void CharacterActionControl::SetCampLayer(const char* layer) {
    // An unknown layer name gives a negative index, and the object then keeps its present layer.
    if (const int index = engine::LayerMask::NameToLayer(layer); index >= 0)
        CSExtention::SetLayer(gameObject(), index, true);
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
            // The side may have no list, in which case nothing is entered. AddOnce keeps a
            // repeated join from listing the character twice.
            if (auto* list = BattleEnemyManager::Instance().EnemyList()) CharacterRefs::AddOnce(*list, this);
            break;
        case CampTP::Player:
            if (auto* list = BattlePlayerManager::Instance().PlayerSoldierList()) CharacterRefs::AddOnce(*list, this);
            break;
        default: break;
    }
}

void CharacterActionControl::SetIsMoveRent(bool value) {
    if (value == isMoveRent) return;
    isMoveRent = value;
    if (value) {
        SetIsMoveEnd(false);
        return;
    }
    CharacterContrBase* target = TargetCharacter();
    // A target that died or changed to this character's camp during the forced move is not walked
    // to again. Otherwise the goal is computed afresh, and the move counts as ended just when the
    // character already stands exactly on it.
    if (target && !target->isDead() && target->CampType != CampType) {
        SetTargetCharacterPos(CheckPoint(*target));
        SetIsMoveEnd(TargetPos() == transform()->position());
    }
    if (!(PlayerTPCeneter == FarPoint)) PlayerTPCeneter = transform()->position();
}

void CharacterActionControl::OnGameDeceleration(MsgArgs* args) {
    if (engine::SkeletonPlayer* sk = SkAni()) sk->timeScale = args->Get<float>(1) * CurAniScale();
}

void CharacterActionControl::ApplyAniTimeScale() {
    // Both factors multiply: an animation scale of 1.2 at a game time scale of 0.5 plays at 0.6.
    // OnGameDeceleration does the same with the scale carried by the message.
    if (engine::SkeletonPlayer* sk = SkAni()) sk->timeScale = CurAniScale() * SGameManager::Instance().GameTimeScale();
}

void CharacterActionControl::RecoveryDestroy() {
    if (isDead()) return;
    // Raised before the dead flag is set, so DieFront listeners still see a living character with
    // all its state.
    BroadcastListening(CharacterEventTP::DieFront, {CharacterRefs::Arg(this)});
    SetIsDead(true);
    // Taken before the reset: recycling the behaviours would withdraw it.
    const std::function<void()> customDie = std::exchange(CustomDieFunc, nullptr);
    ResetOnDeath();
    engine::TweenManager::Kill(this);
    engine::TweenManager::Kill(transform());
    DestroyHurtVfx();
    // A custom death takes over the duty of reaching DeadPlayEnd, directly or through PlayDieAni.
    // Nothing below does it, and removal waits for isDeadAniEnd.
    if (customDie)
        customDie();
    else
        PlayDieAni();
}

void CharacterActionControl::ResetOnDeath() {
    auto& waiting = SGameManager::Instance().DieNoDestroyActionList;
    // Listed once: a second entry would outlive the removal and reach the next life.
    if (!CharacterRefs::Contains(waiting, this)) SGameManager::Instance().WaitDestroyCharacterAction(this);
    if (auto bar = exComSceneHP.lock()) bar->Recycle();
    exComSceneHP.reset();
    // Invoked while isInite is still true, then emptied so that neither a second reset nor the
    // next life calls the same listeners. The damage numbers and running casts are left alone
    // here; CheckRemove deals with them.
    DieCallBack.Invoke(this);
    DieCallBack.Clear();
    isInite = false;
    buffManager->RecoveryDestroy();
    resistanceStateList.clear();
    _isMoveEnd = false;
    isCanMove = isCanPlayIdle = isCanPlayWalk = false;
    SetIsCanSelected(false);
    m_isInvincible = false;
    isMoveRent = false;
    isStopAttack = true;
    UpdateAction.Clear();
    AttackedCallBack = nullptr;
    ReplaceAniNameFunc = nullptr;
    AniSuffix.clear();
    curTrackEntryOther = nullptr;
    otherAniComplete = nullptr;
    if (ActionMananger) ActionMananger->RecoveryDestroy();
    enemyActionEventDic.clear();
    OtherHooks.RemoveAll();
}

void CharacterActionControl::PlayDieAni() {
    engine::SkeletonPlayer* sk = SkAni();
    if (sk && sk->IsRunning() && sk->HasAnimation(DefaultDie)) {
        const std::string name = sk->HasAnimation(DefaultDie + AniSuffix) ? DefaultDie + AniSuffix : DefaultDie;
        AniBaseScale = 1;
        if (engine::TrackPlay* entry = sk->SetAnimation(0, name, false)) {
            ApplyAniTimeScale();
            if (OnChangeAni) OnChangeAni(0, name, false, CurAniScale());
            const engine::Ref<CharacterActionControl> self(this);
            // The reference covers a character destroyed before the animation completes. The flag
            // and tween tests keep DeadPlayEnd from running again once the fade has begun or
            // DestroyDic has finished the death.
            entry->complete.Add([self](engine::TrackPlay&) {
                // The death of this life only: a pooled character may be alive again.
                if (self && self->isDead() && !self->isDeadAniEnd && !self->endAplaTween) self->DeadPlayEnd();
            });
            return;
        }
    }
    // Reached without a running skeleton, without a death animation or when it could not be
    // started; the death must still go on, or the character would stay in the battle.
    DeadPlayEnd();
}

void CharacterActionControl::DeadPlayEnd() {
    ReportDeathToSide();
    engine::SkeletonPlayer* sk = SkAni();
    // With nothing to fade, the death ends at once and CheckRemove may already hand the object
    // back here.
    if (!sk || !sk->IsRunning()) {
        isDeadAniEnd = true;
        CheckRemove();
    } else {
        const engine::Ref<CharacterActionControl> self(this);
        const engine::Ref<engine::SkeletonPlayer> skRef(sk);
        endAplaTween = engine::Tweens::To<float>(
            sk, [skRef] { return skRef ? skRef->color.a : 0.0f; },
            [skRef](float a) {
                if (skRef) skRef->color.a = a;
            },
            0.0f, CommonData::Current().SoldierDisplayTime);
        // Skeleton and character are checked separately, since either may be gone when the fade
        // ends.
        endAplaTween->OnComplete([self, skRef] {
            if (skRef) skRef->color.a = 0;
            if (!self) return;
            self->isDeadAniEnd = true;
            self->CheckRemove();
        });
    }
    // Runs as the fade starts, not when it ends, so DieBack can reach its listeners while the
    // character is still visible.
    AfterCleanUp();
}

void CharacterActionControl::AfterCleanUp() {
    RemoveAllVfx();
    if (listensToSpeed_) {
        MsgManager::Instance().UnRegister(BattleMsg::GameDeceleration, decelerationHandler_);
        listensToSpeed_ = false;
    }
    BroadcastListening(CharacterEventTP::DieBack, {CharacterRefs::Arg(this)});
}

void CharacterActionControl::RemoveAllVfx() {
    if (!m_HurtVfx || !VfxRoot) return;
    // Collected first, because destroying a child can change the child list being walked.
    std::vector<engine::SceneObject*> doomed;
    for (int i = 0; i < VfxRoot->childCount(); ++i) {
        engine::SceneObject* child = VfxRoot->GetChild(i)->gameObject();
        if (child != m_HurtVfx.get()) doomed.push_back(child);
    }
    for (engine::SceneObject* o : doomed) RsLoadManagerSystem::Destroy(o);
}

void CharacterActionControl::ReportDeathToSide() {
    // Every camp other than Player is reported to the enemy side, including Other.
    if (CampType == CampTP::Player)
        BattlePlayerManager::Instance().RemoveSoldier(this);
    else
        BattleEnemyManager::Instance().EnemyDie(this);
}

void CharacterActionControl::CheckRemove() {
    // Called from several places, whichever condition is met last: the end of the fade and the end
    // of the casts may come in either order. A call that comes too early simply returns.
    if (!isDeadAniEnd) return;
    // A cast whose object is gone ends nothing: it holds no place in the lists.
    for (auto* list : {&m_skillNorControlList, &m_skillOtherControlList})
        std::erase_if(*list, [](const engine::Ref<BattleSkillControl>& c) { return !c; });
    if (!m_skillNorControlList.empty() || !m_skillOtherControlList.empty()) return;
    // The exchange clears the field, so a repeated call cannot give the same skill data back
    // twice.
    if (SkillNorData) SkillManager::Instance().RecoveryBattleSkillData(std::exchange(SkillNorData, nullptr));
    engine::SceneObject* go = gameObject();
    if (removed_ || !go || !go->IsAlive() || go->IsPendingDestroy()) return;
    // Set before the calls below, so that a CheckRemove reached again from one of them stops at
    // the test above. The next Inite clears it.
    removed_ = true;
    // The fade tween belongs to the skeleton, so it is stopped here before the object can be
    // reused.
    if (engine::SkeletonPlayer* sk = SkAni()) engine::TweenManager::Kill(sk);
    if (MaxHp() > 0)
        if (auto hurt = exComHurt.lock()) hurt->Recycle();
    exComHurt.reset();
    SGameManager::Instance().DestroyEndCharacterAction(this);
    go->SetActive(false);
    RsLoadManagerSystem::Destroy(go);
}

void CharacterActionControl::DestroyDic() {
    engine::Transform* skillRoot = BattleSkillManager::Instance().SkillRoot.get();
    for (auto* list : {&m_skillNorControlList, &m_skillOtherControlList}) {
        // The list is emptied before the casts are recycled, so a cast that reports its end
        // meanwhile cannot disturb this loop. Vanished casts are skipped.
        const auto casts = std::exchange(*list, {});
        for (const auto& cast : casts) {
            if (!cast) continue;
            // Moved under the shared skill root first, so that a cast does not go down with the
            // character's object.
            cast->transform()->SetParent(skillRoot, false);
            cast->FromCharacterRecoveryDestroy();
        }
    }
    if (endAplaTween && endAplaTween->IsActive() && !endAplaTween->IsComplete()) endAplaTween->Complete();
    // Ends a death that has not finished, without DieFront, animation or report to the side. A
    // character caught in its death animation passes ResetOnDeath a second time, which finds
    // DieCallBack already empty and adds no second waiting entry.
    if (!isDeadAniEnd) {
        SetIsDead(true);
        ResetOnDeath();
        DestroyHurtVfx();
        AfterCleanUp();
        isDeadAniEnd = true;
    }
    // Also a faded character that only waited for its casts.
    CheckRemove();
}

void CharacterActionControl::OnDisable() {
    // A regular removal has cleared isInite by now, so a character that is still initialised and
    // alive was switched off by some other route.
    if (isInite && !isDead()) engine::Console::LogError(BadDestroyError + std::to_string(ID));
    OtherHooks.RemoveAll();
    if (listensToSpeed_) {
        MsgManager::Instance().UnRegister(BattleMsg::GameDeceleration, decelerationHandler_);
        listensToSpeed_ = false;
    }
}

void CharacterActionControl::OnDestroy() {
    OtherHooks.RemoveAll();
    // The message manager may already be gone when objects are torn down, so its existence is
    // checked first. The flag is cleared either way.
    if (listensToSpeed_ && MsgManager::HasInstance())
        MsgManager::Instance().UnRegister(BattleMsg::GameDeceleration, decelerationHandler_);
    listensToSpeed_ = false;
    CharacterContrBase::OnDestroy();
}
