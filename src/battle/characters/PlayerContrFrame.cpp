// A role's frame: its normal-skill timer, its casts and its skeleton.
#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/characters/PlayerContr.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/BattleSkillManager.h"
#include "battle/skills/CastEndHook.h"
#include "data/roles/SkillManager.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"

namespace {

// Listeners take the cast out as a Ref. A raw pointer stored in the any would have another type,
// and their any_cast would fail.
std::any CastArg(BattleSkillControl* cast) { return engine::Ref<BattleSkillControl>(cast); }

}  // namespace

// Nothing runs before the game starts, before Inite or after death. The timer stands still while
// either stop flag is set, but UpdateAction goes on, so passive and equipment skills are not held
// up by a max cast.
void PlayerContr::Update() {
    if (!SGameManager::Instance().GameIsStart || !isInite || isDead()) return;
    if (!isMaxSkillStopNorSkill && !isStopNorSkill) {
        norSkillCdDownTime -= engine::Time::deltaTime();
        // The timer is refilled only by a successful cast. With no enemy in reach it keeps falling
        // below zero and the cast is tried again each frame, so an enemy that comes into reach is
        // met at once.
        if (norSkillCdDownTime <= 0) CreateNorSkill(NorSkillID(), Star());
    }
    UpdateAction.Invoke();
}

// Measures horizontal distance only, to either side, with MaxAttackRange itself included.
// MinAttackRange plays no part.
bool PlayerContr::HasEnemyInReach() const {
    const auto* enemies = BattleEnemyManager::Instance().EnemyList();
    if (!enemies) return false;
    const float x = transform()->position().x;
    return std::any_of(enemies->begin(), enemies->end(), [&](const auto& ref) {
        const CharacterContrBase* e = ref.get();
        return e && e->IsCanSelected() && !e->isDead() && std::abs(x - CheckPoint(*e).x) <= MaxAttackRange;
    });
}

// Puts the cast on the list before its data and end hook are set and before the caller launches
// it, so that an end during the launch finds it there. An empty pool result gives null and leaves
// the list alone.
BattleSkillControl* PlayerContr::StartCast(int skillId, std::vector<engine::Ref<BattleSkillControl>>& list,
                                           std::function<void(BattleSkillControl*)> onEnd) {
    BattleSkillControl* cast = BattleSkillManager::Instance().GetSkillControlFromPool(skillId);
    if (!cast) return nullptr;
    list.emplace_back(cast);
    cast->IniteData(SkillManager::Instance().GetBattleSkillData(skillId, Star(), ID), skillId, Level());
    // Hooked before the launch: a cast that ends during it still leaves the list.
    cast->FormRemoveSkill = std::move(onEnd);
    return cast;
}

// Both arguments are ignored; the role's own normal skill and star are used. A null return leaves
// the timer untouched.
BattleSkillControl* PlayerContr::CreateNorSkill(int, int) {
    if (isStopNorSkill || !HasEnemyInReach()) return nullptr;
    BattleSkillControl* cast =
        StartCast(NorSkillID(), m_skillNorControlList, CastEndHook<&PlayerContr::RemoveNorSkill>(this));
    if (!cast) return nullptr;
    cast->StartLuancher(this);
    norSkillCdDownTime = NorSkillCD();
    // Checks for listeners first, which saves building the arguments on every normal cast.
    if (IsListened(CharacterEventTP::NorSkill)) BroadcastListening(CharacterEventTP::NorSkill, {CastArg(cast)});
    return cast;
}

// Raises WillMaxSkill before the launch, and MaxSkill only if the cast outlived it. A cast that
// ends at once therefore gives the first event without the second.
BattleSkillControl* PlayerContr::CreateMaxSkill() {
    if (IsStopBigSkill()) return nullptr;
    BattleSkillControl* cast =
        StartCast(MaxSkillID, m_skillMaxControlList, CastEndHook<&PlayerContr::RemoveBigSkill>(this));
    if (!cast) return nullptr;
    BroadcastListening(CharacterEventTP::WillMaxSkill, {CastArg(cast)});
    cast->StartLuancher(this);
    // A cast that ended during its launch (no skill data) must not hold the normal skill
    // for the rest of the battle.
    if (!CharacterRefs::Contains(m_skillMaxControlList, cast)) return nullptr;
    // Holds the normal skill timer from here until RemoveBigSkill finds no max cast left.
    SetMaxSkillStopNorSkillState(true);
    if (IsListened(CharacterEventTP::MaxSkill)) BroadcastListening(CharacterEventTP::MaxSkill, {CastArg(cast)});
    return cast;
}

// A cast that is not on the list is ignored, so a second report of the same end does nothing.
void PlayerContr::RemoveBigSkill(BattleSkillControl* cast) {
    if (!cast || !CharacterRefs::Contains(m_skillMaxControlList, cast)) return;
    BroadcastListening(CharacterEventTP::WillRemoveMaxSkill, {CastArg(cast)});
    // Read before the base class removes the cast, because RemoveSkill is raised afterwards and
    // needs the id.
    const int id = cast->SkillConfigID;
    CharacterContrBase::RemoveBigSkill(cast);
    if (IsListened(CharacterEventTP::RemoveSkill)) BroadcastListening(CharacterEventTP::RemoveSkill, {id});
    // References to destroyed casts would keep the list from being empty and the normal skill on
    // hold. When one of two running max casts ends, the other still holds it.
    std::erase_if(m_skillMaxControlList, [](const engine::Ref<BattleSkillControl>& c) { return !c; });
    SetMaxSkillStopNorSkillState(!m_skillMaxControlList.empty());
}

// Stores the new state before broadcasting, so a listener that asks the role gets the same answer
// as the message.
void PlayerContr::SetIsStopBigSkill(bool on) {
    if (on == IsStopBigSkill()) return;
    CharacterContrBase::SetIsStopBigSkill(on);
    MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(this), on});
    MsgManager::Instance().Broadcast(BattleMsg::IsStopCreateMaxSkill, &args);
}

// The bone moves with the animation, so its position is taken anew on each call. Without a skill
// point the role's own transform is returned.
engine::Transform* PlayerContr::SkillStartTrans() {
    if (!m_skillStartTrans) return transform();
    if (engine::SkeletonPlayer* sk = SkAni(); sk && !startposBone.empty())
        if (auto at = sk->BoneWorldPosition(startposBone)) m_skillStartTrans->SetPosition(*at);
    return m_skillStartTrans.get();
}

void PlayerContr::ApplyAniTimeScale() {
    // The animation's own scale times the game speed: an attack played at 2 runs at 2 in a normal
    // game, an idle at 1 runs at 1.5 when the game does.
    if (engine::SkeletonPlayer* sk = SkAni()) sk->timeScale = CurAniScale() * SGameManager::Instance().GameTimeScale();
}

void PlayerContr::PlayIdleAni() {
    engine::SkeletonPlayer* sk = SkAni();
    if (!sk || !isCanPlayIdle) return;
    // Drops the scale of the last one-shot; otherwise idle would go on at the attack's speed.
    AniBaseScale = 1;
    sk->SetAnimation(0, curIdleAni.empty() ? DefaultIdleAni : curIdleAni, true);
    ApplyAniTimeScale();
}

// A one-shot that is cut off still gets its completion callback, just before the new animation
// starts, so code waiting for it is not left hanging. A looping animation has no end, and its
// onComplete is not kept.
void PlayerContr::PlayAni(const std::string& name, bool isLoop, bool stopWalkAndIdle, float playScale,
                          std::function<void()> onComplete) {
    engine::SkeletonPlayer* sk = SkAni();
    if (!sk || isDead()) return;
    // Cleared before the pending callback runs, so the old track no longer counts as current if it
    // completes later.
    curTrackEntryOther = nullptr;
    if (auto pending = std::exchange(otherAniComplete, nullptr)) pending();
    if (stopWalkAndIdle) IsCanPlayWalkAndIdle(false, false);
    engine::TrackPlay* entry = sk->SetAnimation(0, name, isLoop);
    AniBaseScale = playScale;
    ApplyAniTimeScale();
    if (isLoop || !entry) return;
    otherAniComplete = std::move(onComplete);
    curTrackEntryOther = entry;
    // The track may outlive the role, so the callback holds a Ref and checks it instead of
    // capturing this.
    const engine::Ref<PlayerContr> self(this);
    entry->complete.Add([self](engine::TrackPlay& done) {
        // Only the one-shot still pending: a later one has taken its place otherwise.
        if (!self || self->curTrackEntryOther != &done) return;
        self->curTrackEntryOther = nullptr;
        // Emptied before the call, so the callback cannot run twice if it starts another
        // animation.
        if (auto finished = std::exchange(self->otherAniComplete, nullptr)) finished();
        self->PlayIdleAni();
    });
}

void PlayerContr::OnGameDeceleration(MsgArgs* args) {
    // The new speed is the message's second value. It is multiplied as in ApplyAniTimeScale, so a
    // running animation changes pace without being restarted.
    if (engine::SkeletonPlayer* sk = SkAni()) sk->timeScale = args->Get<float>(1) * CurAniScale();
}
