/*
 * Runs the house through a battle: initialisation, hits and healing, changes of its maximum HP,
 * the single defeat, and teardown. Attacked and the two maximum HP methods end in Die when HP
 * falls below 1, and Die reports the defeat to BattleHouseManager once until Inite clears the
 * flag. Hit and rebound effects are prepared hidden by Inite, restarted by Replay and hidden again
 * by Update. ResetData marks the house dead, which turns a further RecoveryDestroy into a no-op
 * until the next Inite.
 */
#include "battle/characters/HouseContr.h"

#include <algorithm>

#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillManager.h"
#include "data/CommonData.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

namespace {

// An effect without particle systems counts as not playing, so the next Update hides it.
bool IsPlaying(const engine::SceneObject& vfx) {
    const auto systems = vfx.GetComponentsInChildren<engine::ParticleSystem>(true);
    return std::any_of(systems.begin(), systems.end(), [](const auto* p) { return p->isPlaying(); });
}

void HideWhenPlayed(const engine::Ref<engine::SceneObject>& vfx) {
    if (vfx && vfx->IsActiveSelf() && !IsPlaying(*vfx)) vfx->SetActive(false);
}

}  // namespace

void HouseContr::Awake() {
    CharacterContrBase::Awake();
    TakeAnchors("VfxRoot");
    engine::Transform* self = transform();
    if (!HpPivot) HpPivot = self->Find("HpPivot");
}

void HouseContr::Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) {
    // RecoveryDestroy returns at once for a dead house, so this also makes a reused house ready to
    // be torn down again.
    SetIsDead(false);
    ID = id;
    SetLevelAndStar(level, star);
    CampType = camp;
    CharacterType = kind;
    isCanPlayIdle = isCanPlayWalk = isCanMove = false;
    SetIsCanSelected(true);
    BaseAttr = attr;
    SetMaxHp(attr.MaxHP);
    upMaxHP = 0;
    upMaxHPPrec = 0;
    SetHP(attr.HP);
    SetOtherCDPre(1);
    m_isInvincible = false;
    hasDied_ = false;
    // Opened here, as the base does: a reset closes it.
    buffManager->Inite(transform(), BattleSkillManager::Instance().BuffRoot.get());
    // NameToLayer gives a negative number for an unknown name; the object then keeps its layer.
    if (const int layer = engine::LayerMask::NameToLayer("Player"); layer >= 0)
        CSExtention::SetLayer(gameObject(), layer, true);

    engine::Transform* root = VfxRoot ? VfxRoot.get() : transform();
    // If the effect could not be loaded, the reference stays empty and the next initialisation
    // tries again.
    if (!m_HurtVfx) {
        if (engine::SceneObject* vfx = RsLoadManager::Instance().Get(m_HurtVfxPath)) {
            const engine::Vector2 at = CommonData::Current().HouseHurtHpVfxPos;
            vfx->transform()->SetParent(root, false);
            vfx->transform()->SetLocalPosition({at.x, at.y, 0});
            m_HurtVfx = vfx;
        }
    }
    if (m_HurtVfx) m_HurtVfx->SetActive(false);
    // One rebound effect per house: an earlier initialisation's would hang on unused.
    if (m_HurtReboundVfx) RsLoadManagerSystem::Destroy(m_HurtReboundVfx.get());
    m_HurtReboundVfx = RsLoadManager::Instance().Get(m_HurtReboundVfxPath);
    if (m_HurtReboundVfx) {
        m_HurtReboundVfx->transform()->SetParent(root, true);
        m_HurtReboundVfx->SetActive(false);
    }
    isInite = true;
}

void HouseContr::FirstBuffRefresh(bool isHpUpdate) {
    if (isHpUpdate) SetHP(MaxHp());
    BroadcastMaxHpChange();
}

void HouseContr::Attacked(std::int64_t aDelValue, CharacterContrBase* attacker, int aID, bool, bool) {
    if (!SGameManager::Instance().GameIsStart || aDelValue == 0 || HP() <= 0) return;
    // Held as a Ref because filters and event listeners run before its last use and may destroy
    // the attacker.
    const engine::Ref<CharacterContrBase> attackerRef(attacker);
    std::int64_t amount = aDelValue;
    if (aDelValue > 0) {
        std::int64_t reduction = 0;
        // Each filter is asked about the whole hit, not about what earlier ones left: answers 70
        // and 80 to a hit of 100 take off 30 + 20 = 50. An answer above the hit adds no reduction.
        // The loop runs over a snapshot, so a filter may leave the list while it is being called.
        for (const auto& filter : defenseCallBackList.Snapshot())
            reduction += std::max<std::int64_t>(0, aDelValue - (*filter)(aDelValue, attackerRef.get(), aID));
        // Shields have been used up by now, but an invincible house loses nothing.
        if (m_isInvincible) return;
        // Two filters that each absorb 100 give 100 - 200 = -100, which the minimum lifts to
        // DefensiveMin, so a hit cannot turn into healing while that is positive.
        amount = std::max(aDelValue - reduction, DefensiveMin);
        Replay(m_HurtVfx.get());
        BattleHouseManager::Instance().OnHouseHurtAni();
        // Raised before HP changes, so listeners still see the HP from before this hit.
        BroadcastListening(CharacterEventTP::Hurted, {attackerRef});
    } else if (HP() >= MaxHp()) {
        return;
    }
    // Healing has a negative amount, so subtracting it adds HP: 900 - (-300) = 1200, cut to a
    // maximum of 1000. The HP callbacks receive the clamped value, and their answer is stored
    // without another clamp here.
    const std::int64_t hp = std::clamp<std::int64_t>(HP() - amount, 0, MaxHp());
    SetHP(InvokeHpChangeCallBack(hp, attackerRef.get(), aID));
    if (HP() < 1) Die();
}

void HouseContr::AttackCharacter(std::int64_t attackedValue, CharacterContrBase* target, int aFromID,
                                 bool isCanCritica, bool isRebound) {
    CharacterContrBase::AttackCharacter(attackedValue, target, aFromID, isCanCritica, isRebound);
    if (attackedValue > 0) Replay(m_HurtReboundVfx.get());
}

void HouseContr::AddMaxHP(std::int64_t aMaxHP) {
    CharacterContrBase::AddMaxHP(aMaxHP);
    // A lower maximum pulls HP down with it, while a higher one leaves HP as it is.
    SetHP(std::min(HP(), MaxHp()));
    BroadcastMaxHpChange();
    if (HP() < 1) Die();
    BroadcastMaxHpChange();
}

void HouseContr::AddMaxHPRota(float aMaxHPRota) {
    CharacterContrBase::AddMaxHPRota(aMaxHPRota);
    SetHP(std::min(HP(), MaxHp()));
    BroadcastMaxHpChange();
    if (HP() < 1) Die();
}

void HouseContr::Die() {
    // Comes before the check, so HP that a lowered maximum pushed below 0 returns to 0 even after
    // the defeat.
    SetHP(0);
    // A lowered maximum after a killing hit must not lose the battle a second time.
    if (hasDied_) return;
    hasDied_ = true;
    BattleHouseManager::Instance().HouseDie(this);
}

void HouseContr::BroadcastMaxHpChange() { MsgManager::Instance().Broadcast(BattleMsg::HouseMaxHpChange); }

// Switching the object off and on and then starting each system restarts an effect that is still
// running from an earlier hit.
void HouseContr::Replay(engine::SceneObject* vfx) {
    if (!vfx) return;
    vfx->SetActive(false);
    vfx->SetActive(true);
    for (auto* system : vfx->GetComponentsInChildren<engine::ParticleSystem>(true)) system->Play();
}

void HouseContr::Update() {
    HideWhenPlayed(m_HurtVfx);
    HideWhenPlayed(m_HurtReboundVfx);
}

void HouseContr::ResetData() {
    // Set before the callbacks run, so a callback that calls RecoveryDestroy returns at once and
    // does not start a second reset.
    SetIsDead(true);
    isInite = false;
    buffManager->RemoveAllBuffAction();
    isCanMove = isCanPlayIdle = isCanPlayWalk = true;
    isStopAttack = false;
    DieCallBack.Invoke(this);
    DieCallBack.Clear();
    AttackedCallBack = nullptr;
    // Whatever the death hooks added goes too, and the container stays closed.
    buffManager->RecoveryDestroy();
}

void HouseContr::RecoveryDestroy() {
    if (isDead()) return;
    ResetData();
    m_isInvincible = false;
    RecoveryAllObjOnAniAfter();
}

void HouseContr::DestroyDic() { RecoveryDestroy(); }

void HouseContr::RecoveryAllObjOnAniFront() { m_isInvincible = false; }

void HouseContr::RecoveryAllObjOnAniAfter() { gameObject()->SetActive(false); }

void HouseContr::OnImmediateGui() {
    std::int64_t total = 0;
    if (const auto* roles = BattlePlayerManager::Instance().PlayerList())
        for (const auto& r : *roles)
            if (r) total += r->Attack();
    // -1 marks a sum not yet taken; the first drawing stores it as the base for later comparisons.
    if (originTotalAttack == -1) originTotalAttack = total;
    DrawAttackOverlay(originTotalAttack, total);
}
