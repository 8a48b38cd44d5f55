/*
 * Keeps a character's combat stats, HP, event bus and outgoing attacks. Stat changes go into
 * stored flat and percentage amounts, and a Refresh method then recomputes the effective value
 * from BaseAttr, so the result does not build on an earlier rounded one. HP changes pass through
 * the registered filters, are capped at the maximum, and end in SetHP, which tells listeners and
 * updates the HP display. AttackCharacter rolls the critical hit, hands the damage to the target's
 * Attacked and raises the attacker's events around it. Inite must run before a character is used,
 * and again when one is reused.
 */
#include "battle/characters/CharacterContrBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <fmt/format.h>

#include "battle/characters/CharacterRefs.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillManager.h"
#include "data/CommonData.h"
#include "engine/core/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "framework/CameraController.h"

namespace {

// An empty map gives 0, which leaves a factor of the form (1 + sum) at 1.
float SumOf(const std::map<int, float>& equip) {
    float sum = 0;
    for (const auto& [id, v] : equip) sum += v;
    return sum;
}

}  // namespace

// Rounds to the nearest integer, with ties going to the even neighbour in the default rounding
// mode: 252.5 gives 252 and 253.5 gives 254. NaN becomes 0 and values out of range stop at the
// nearest 64-bit bound.
std::int64_t CharacterContrBase::Round(float x) {
    // Huge buffs multiply past the 64-bit range; converting such a value is undefined.
    constexpr float limit = 9223372036854775808.0f;  // 2^63
    if (std::isnan(x)) return 0;
    const float r = std::nearbyint(x);
    // 2^63 itself does not fit, so the upper test includes it. -2^63 does fit, so the lower test
    // below leaves it to the cast.
    if (r >= limit) return std::numeric_limits<std::int64_t>::max();
    if (r < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

// Stores the value as given; capping is up to the caller. HPChange is raised even if the value is
// the same, and its handlers already read the new HP.
void CharacterContrBase::SetHP(std::int64_t value) {
    _hp = value;
    BroadcastListening(CharacterEventTP::HPChange);
    ShowHPUI();
}

// Lowering the maximum cuts current HP, raising it does not heal: 80 HP becomes 50 under a maximum
// of 50 and stays 80 under 200.
void CharacterContrBase::SetMaxHp(std::int64_t value) {
    _maxHp = value;
    SetHP(std::min(_hp, value));
}

// The filters get the HP that would result, not the change, and the cap comes after them so that
// no filter can lift HP above the maximum. Without a source the character counts as its own.
void CharacterContrBase::AddHP(std::int64_t value, CharacterContrBase* source, int id) {
    SetHP(std::min(InvokeHpChangeCallBack(_hp + value, source ? source : this, id), _maxHp));
}

// The rate applies to current HP, not to the maximum: 0.5 on 40 HP proposes 60.
void CharacterContrBase::AddHPRota(float rate, CharacterContrBase* source, int id) {
    const std::int64_t candidate = Round((1 + rate) * static_cast<float>(_hp));
    SetHP(std::min(InvokeHpChangeCallBack(candidate, source ? source : this, id), _maxHp));
}

// Every filter sees the same proposed HP, and their differences are added up. With 50 proposed,
// filters returning 60 and 45 give 50 + 10 - 5 = 55. The order, last added first, therefore
// affects side effects but not the sum.
std::int64_t CharacterContrBase::InvokeHpChangeCallBack(std::int64_t hp, CharacterContrBase* source, int id) {
    if (hpChangeCallBackList.empty()) return hp;
    // Iterates over a snapshot, so a filter may add or remove filters during the pass.
    const auto filters = hpChangeCallBackList.Snapshot();
    std::int64_t correction = 0;
    for (auto it = filters.rbegin(); it != filters.rend(); ++it) correction += (**it)(hp, source, id) - hp;
    return hp + correction;
}

// The flat bonus is added before the percentage: base 1000, +200 and 0.5 give 1800. Percentages
// below -1 stop at a maximum of 0.
void CharacterContrBase::RefreshMaxHp() {
    const float raw = (1 + upMaxHPPrec) * static_cast<float>(BaseAttr.MaxHP + upMaxHP);
    SetMaxHp(Round(std::max(0.0f, raw)));
}

void CharacterContrBase::AddMaxHP(std::int64_t value) {
    upMaxHP += value;
    RefreshMaxHp();
}

void CharacterContrBase::AddMaxHPRota(float rate) {
    upMaxHPPrec += rate;
    RefreshMaxHp();
}

// Equipment rates are summed among themselves and then form a separate factor: (1 + 0.5) * (100 +
// 20) * (1 + 0.1 + 0.2) is 234.
void CharacterContrBase::RefreshAttack() {
    attack_ = Round((1 + upAttackPrec) * static_cast<float>(BaseAttr.Attack + upAttack) *
                    (1 + SumOf(upAttackPrecByEquipActionDic)));
}

void CharacterContrBase::AddAttack(std::int64_t value) {
    upAttack += value;
    RefreshAttack();
}
void CharacterContrBase::AddAttackRota(float rate) {
    upAttackPrec += rate;
    RefreshAttack();
}
// Adds to the rate stored under this id, which starts at 0 when new. The Set variant below
// replaces it, so repeating that call does not stack.
void CharacterContrBase::AddAttackRotaByEquipAction(int id, float rate) {
    upAttackPrecByEquipActionDic[id] += rate;
    RefreshAttack();
}
void CharacterContrBase::SetAttackRotaByEquipAction(int id, float rate) {
    upAttackPrecByEquipActionDic[id] = rate;
    RefreshAttack();
}

void CharacterContrBase::RefreshSpeed(float old) {
    // The old speed is a by-value parameter because this line overwrites the member that callers
    // pass in. The product below is 0 or less when either speed is 0 or the signs differ: 5 to 0
    // and 3 to -2 count, 5 to 2 does not.
    speed_ = (BaseAttr.Speed + upSpeed) * (1 + upSpeedPrec);
    // A start, a stop or a turn needs a movement step even before the next target check.
    if (old * speed_ <= 0) isRefreshMove = true;
}

void CharacterContrBase::AddSpeed(float value) {
    upSpeed += value;
    RefreshSpeed(speed_);
}
void CharacterContrBase::AddSpeedRota(float rate) {
    // The stored sum is held at -1, so the percentage factor can reach 0 but not turn negative.
    // Slowing by rate can stop a character but not reverse it; only the flat part can change the
    // sign.
    upSpeedPrec = std::max(-1.0f, upSpeedPrec + rate);
    RefreshSpeed(speed_);
}

void CharacterContrBase::RefreshBackSpeed() {
    moveBackSpeed_ = (BaseAttr.BackSpeed + upBackSpeed) * (1 + upBackSpeedPrec);
}
void CharacterContrBase::AddBackSpeed(float value) {
    upBackSpeed += value;
    RefreshBackSpeed();
}
void CharacterContrBase::AddBackSpeedRota(float rate) {
    upBackSpeedPrec = std::max(-1.0f, upBackSpeedPrec + rate);
    RefreshBackSpeed();
}

// Equipment rates are added as plain chance, outside the percentage factor: (0.2 + 0.1) * 1.5 +
// 0.05 is 0.5. The result is not clamped; in the roll, anything from 1 up is certain and anything
// from 0 down cannot happen.
void CharacterContrBase::RefreshCriticaHitProbability() {
    criticaHitProbability_ = (BaseAttr.CriticaHitProbability + upCriticaHitProbability) *
                                 (1 + upCriticaHitProbabilityPrec) +
                             SumOf(upCriticaHitProbabilityPrecByEquipActionDic);
}
void CharacterContrBase::AddCriticaHitProbability(float value) {
    upCriticaHitProbability += value;
    RefreshCriticaHitProbability();
}
void CharacterContrBase::AddCriticaHitProbabilityRota(float rate) {
    upCriticaHitProbabilityPrec += rate;
    RefreshCriticaHitProbability();
}
void CharacterContrBase::AddCriticaHitProbabilityRotaByEquipAction(int id, float rate) {
    upCriticaHitProbabilityPrecByEquipActionDic[id] += rate;
    RefreshCriticaHitProbability();
}
void CharacterContrBase::SetCriticaHitProbabilityRotaByEquipAction(int id, float rate) {
    upCriticaHitProbabilityPrecByEquipActionDic[id] = rate;
    RefreshCriticaHitProbability();
}

// Here the equipment amounts belong to the base and are scaled by the percentage, unlike in the
// chance above: (1.5 + 0.5 + 0.5) * 1.2 is 3.
void CharacterContrBase::RefreshCriticaHit() {
    criticaHit_ = (BaseAttr.CriticaHit + upCriticaHit + SumOf(upCriticaHitPrecByEquipActionDic)) * (1 + upCriticaHitPrec);
}
void CharacterContrBase::AddCriticaHit(float value) {
    upCriticaHit += value;
    RefreshCriticaHit();
}
void CharacterContrBase::AddCriticaHitRota(float rate) {
    upCriticaHitPrec += rate;
    RefreshCriticaHit();
}
void CharacterContrBase::AddCriticaHitRotaByEquipAction(int id, float rate) {
    upCriticaHitPrecByEquipActionDic[id] += rate;
    RefreshCriticaHit();
}
void CharacterContrBase::SetCriticaHitRotaByEquipAction(int id, float rate) {
    upCriticaHitPrecByEquipActionDic[id] = rate;
    RefreshCriticaHit();
}

// Cooldown shrinks as speed grows. With baseCdSpeed 100, +25 speed and an equipment rate of 0.6,
// speed is 200 and a base cooldown of 5 becomes 2.5. The lower bound on speed keeps the divisor
// positive however strong the slowdown.
float CharacterContrBase::NorSkillCD() const {
    const float speed = std::max(
        20.0f, (baseCdSpeed + addNorSkillCD) * (1 + addNorSkillCDPre + SumOf(addNorSkillCDPreByEquipActionDic)));
    return std::max(0.0f, baseCdSpeed * BaseNorSkillCD / speed);
}

void CharacterContrBase::SetBigSkillCDSpeed(float v) { bigSkillCDSpeed_ = std::max(0.0f, v); }

void CharacterContrBase::RefreshRebount() {
    _RebountValueRatio =
        (1 + upRebountValueRatio) * (1 + upRebountValueRatioPrec) * (1 + SumOf(upRebountPrecByEquipActionDic));
}
void CharacterContrBase::AddRebountValueRatio(float value) {
    upRebountValueRatio += value;
    RefreshRebount();
}
void CharacterContrBase::AddRebountValueRatioPer(float rate) {
    upRebountValueRatioPrec += rate;
    RefreshRebount();
}
void CharacterContrBase::AddRebountRotaByEquipAction(int id, float rate) {
    upRebountPrecByEquipActionDic[id] += rate;
    RefreshRebount();
}
void CharacterContrBase::SetRebountRotaByEquipAction(int id, float rate) {
    upRebountPrecByEquipActionDic[id] = rate;
    RefreshRebount();
}

// A dead character takes no new handlers. The handler list for an id is created on first use.
void CharacterContrBase::AddListening(int id, const EnemyActionEvent::Handler& handler) {
    if (isDead_) return;
    auto& entry = enemyActionEventDic[id];
    if (!entry) entry = std::make_shared<EnemyActionEvent>();
    entry->Add(handler);
}

void CharacterContrBase::AddListening(CharacterEventTP id, const EnemyActionEvent::Handler& handler) {
    // DieBack can still be registered on a dead character, but only through this overload; the
    // integer one refuses it.
    if (isDead_ && id != CharacterEventTP::DieBack) return;
    auto& entry = enemyActionEventDic[static_cast<int>(id)];
    if (!entry) entry = std::make_shared<EnemyActionEvent>();
    entry->Add(handler);
}

// An unknown id is ignored. The entry stays in the map when its last handler goes, which is why
// IsListened also asks for subscribers.
void CharacterContrBase::RemoveListening(int id, const EnemyActionEvent::Handler& handler) {
    auto it = enemyActionEventDic.find(id);
    if (it != enemyActionEventDic.end()) it->second->Remove(handler);
}

// Lets a caller skip building event arguments nobody would receive. A subscriber to AllActionEvent
// counts as listening to every id.
bool CharacterContrBase::IsListened(CharacterEventTP id) const {
    if (AllActionEvent.HasSubscribers()) return true;
    const auto it = enemyActionEventDic.find(static_cast<int>(id));
    return it != enemyActionEventDic.end() && it->second->HasSubscribers();
}

// Handlers of the id run first, then those of AllActionEvent, which are called even if the id has
// no entry.
void CharacterContrBase::BroadcastListening(int id, const EventArgs& args) {
    auto it = enemyActionEventDic.find(id);
    if (it != enemyActionEventDic.end()) {
        // Held, so that a handler clearing the bus does not free the list it runs over.
        const std::shared_ptr<EnemyActionEvent> entry = it->second;
        entry->Invoke(id, args);
    }
    AllActionEvent.Invoke(id, args);
}

void CharacterContrBase::ChangeCamp(CampTP camp) {
    const CampTP old = CampType;
    // Set before the broadcast, so handlers read the new camp from the character and the old one
    // from the first argument.
    CampType = camp;
    BroadcastListening(CharacterEventTP::ChangeCamp, {old, camp});
}

void CharacterContrBase::Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) {
    isDead_ = false;
    ID = id;
    level_ = level;
    star_ = star;
    CampType = camp;
    CharacterType = kind;
    IsProhibitX = false;
    IsProhibitY = IsProhibitZ = true;
    isCanMove = isCanPlayIdle = isCanPlayWalk = isCanSelected_ = true;
    isStopAttack = isStopNorSkill = isStopBigSkill = isMaxSkillStopNorSkill = false;
    m_isInvincible = isMoveRent = isRefreshMove = false;
    MaxSkillIsStopMove = OtherSkillIsStopMove = NorSkillIsStopMove = true;
    BaseAttr = attr;
    UpdateAction.Clear();
    AniSuffix.clear();
    // Must come before the HP calls below: they raise HPChange, which handlers left from an
    // earlier use should not receive. AllActionEvent is not cleared here and does get those
    // events.
    enemyActionEventDic.clear();
    otherCDPre_ = 1;
    _RebountValueRatio = 1;
    addNorSkillCDPre = 0;
    moveStopStateNum = attackStopStateNum = idleStopNum = walkStopNum = 0;
    buffManager->Inite(transform(), BattleSkillManager::Instance().BuffRoot.get());
    aniAddScale = aniUpPreScale = 0;
    upAttack = 0;
    upAttackPrec = 0;
    attack_ = attr.Attack;
    upSpeed = upSpeedPrec = upBackSpeed = upBackSpeedPrec = 0;
    // Assigned directly, not through RefreshSpeed, so isRefreshMove stays false as set above.
    speed_ = attr.Speed;
    // Caps any HP left from an earlier use; the next call then fills it to the starting value.
    SetMaxHp(attr.HP);
    SetHP(attr.HP);
    upMaxHP = 0;
    upMaxHPPrec = 0;
    CurTime = 0;
    criticaHit_ = attr.CriticaHit;
    criticaHitProbability_ = attr.CriticaHitProbability;
    const engine::Camera* camera = SGameManager::Instance().SceneCamera();
    // The height check prevents a division by zero. A size of 5 on 1920 x 1080 pixels gives limits
    // of about 8.89 by 5. Without a usable camera the shared setting applies, and without that the
    // old limits stay.
    if (camera && camera->pixelHeight() > 0) {
        const float size = camera->orthographicSize();
        MoveLineMax = {size * static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight()),
                       size};
    } else if (CommonData::Instance) {
        MoveLineMax = CommonData::Instance->MoveLineMax;
    }
}

// CriticalAttack is raised before the damage lands and Attack after it, so Attack handlers see the
// target as the hit left it.
void CharacterContrBase::AttackCharacter(std::int64_t value, CharacterContrBase* target, int skillId,
                                         bool canCritical, bool isRebound) {
    // The reference tells a destroyed target from a live one, and is also what the events carry.
    const engine::Ref<CharacterContrBase> targetRef(target);
    if (!targetRef) return;
    bool isCritical = false;
    if (canCritical) {
        // Uniform in [0, 1): a draw of exactly 1 would pass a chance of 1 by.
        const float r = std::min(engine::Random::value(), std::nextafter(1.0f, 0.0f));
        // The strict comparison means a chance of 0 never succeeds, not even on a draw of 0.
        if (r < criticaHitProbability_) {
            value = Round(criticaHit_ * static_cast<float>(value));
            if (IsListened(CharacterEventTP::CriticalAttack))
                BroadcastListening(CharacterEventTP::CriticalAttack, {targetRef});
            // A multiplier of 0 or less still raises the event, but the hit is not passed on as
            // critical.
            isCritical = criticaHit_ > 0;
        }
    }
    target->Attacked(value, this, skillId, isCritical, isRebound);
    if (IsListened(CharacterEventTP::Attack)) BroadcastListening(CharacterEventTP::Attack, {value, targetRef, skillId});
}

void CharacterContrBase::DrawAttackOverlay(std::int64_t recorded, std::int64_t current) {
    if (!s_isGUI) return;
    CameraController* controller = CameraController::Instance();
    engine::Camera* camera = controller ? controller->MainCamera() : nullptr;
    if (!camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(transform()->position());
    // Screen y counts from the bottom and the label's from the top: on a screen 1080 high, y 300
    // becomes 780.
    const float top = static_cast<float>(camera->pixelHeight()) - screen.y;
    engine::ImmediateGui::Label({screen.x, top, 100, 100}, fmt::format("ATK:{0},CurATK:{1}", recorded, current),
                                {20, {1, 0, 0, 1}});
}

void CharacterContrBase::Awake() {
    // A player that is already assigned is kept; the search only fills an empty reference. Without
    // one, OrScale is left untouched.
    if (!skAni_) skAni_ = engine::Ref<engine::SkeletonPlayer>(gameObject()->GetComponentInChildren<engine::SkeletonPlayer>(true));
    if (skAni_) OrScale = skAni_->transform()->localScale();
}

void CharacterContrBase::OnDestroy() {
    // The battle's lists must not keep a character that is gone.
    if (SGameManager::HasInstance()) SGameManager::Instance().RemoveOtherCharacter(this);
}
