// The skeleton of enemies, soldiers and traps: walking, standing, one-shots and where
// their skills start.
#include <cmath>

#include "battle/characters/CharacterActionControl.h"
#include "battle/SGameManager.h"
#include "engine/core/Transform.h"

namespace {

/// Whether track 0 plays `name`; asked every frame, so the name is not copied out.
bool Plays(const engine::SkeletonPlayer& sk, const std::string& name) {
    const engine::TrackPlay* entry = sk.GetCurrent(0);
    // An empty track counts as playing the empty name, so a blank `name` matches exactly when
    // nothing plays.
    return entry ? entry->animationName == name : name.empty();
}

}  // namespace

// When the walk already plays, a call still rescales it to the present speed and keeps it looping,
// ahead of the dead, block and goal checks: those guard just the start of a new walk. The absolute
// value keeps a pushed-back character, whose speed is negative, from turning the sign of the
// scale.
void CharacterActionControl::PlayWalkAni() {
    engine::SkeletonPlayer* sk = SkAni();
    if (!sk || curWalkAni.empty()) return;
    if (Plays(*sk, curWalkAni)) {
        AniBaseScale = std::abs(Speed()) * moveAniBaseScale;
        ApplyAniTimeScale();
        if (engine::TrackPlay* entry = sk->GetCurrent(0)) entry->loop = true;
        return;
    }
    if (isDead() || !isCanPlayWalk || isMoveEnd()) return;
    if (!sk->SetAnimation(0, curWalkAni, true)) return;
    AniBaseScale = std::abs(Speed()) * moveAniBaseScale;
    ApplyAniTimeScale();
    if (OnChangeAni) OnChangeAni(0, curWalkAni, true, CurAniScale());
}

// Idle demands isMoveEnd() where PlayWalkAni demands its opposite, so a caller may ask for both in
// turn, as OtherPlayEnd does, and at most one starts.
void CharacterActionControl::PlayIdleAni() {
    engine::SkeletonPlayer* sk = SkAni();
    if (!sk || curIdleAni.empty() || Plays(*sk, curIdleAni)) return;
    if (isDead() || !isCanPlayIdle || !isMoveEnd()) return;
    if (!sk->SetAnimation(0, curIdleAni, true)) return;
    AniBaseScale = 1;
    ApplyAniTimeScale();
    if (OnChangeAni) OnChangeAni(0, curIdleAni, true, CurAniScale());
}

void CharacterActionControl::PlayAni(const std::string& name, bool isLoop, bool stopWalkAndIdle, float playScale,
                                     std::function<void()> onComplete) {
    engine::SkeletonPlayer* sk = SkAni();
    if (!sk || isDead()) return;
    curTrackEntryOther = nullptr;
    // The callback leaves the member before it runs, so one that calls PlayAni itself does not
    // meet itself again as pending.
    if (auto pending = std::exchange(otherAniComplete, nullptr)) pending();
    std::string chosen = sk->HasAnimation(name + AniSuffix) ? name + AniSuffix : name;
    if (ReplaceAniNameFunc) chosen = ReplaceAniNameFunc(chosen);
    engine::TrackPlay* entry = sk->SetAnimation(0, chosen, isLoop);
    if (stopWalkAndIdle) IsCanPlayWalkAndIdle(false, false);
    AniBaseScale = playScale;
    if (OnChangeAni) OnChangeAni(0, chosen, isLoop, CurAniScale());
    ApplyAniTimeScale();
    if (isLoop || !entry) return;
    otherAniComplete = std::move(onComplete);
    OtherPlayEnd(entry);
}

void CharacterActionControl::OtherPlayEnd(engine::TrackPlay* entry) {
    curTrackEntryOther = entry;
    if (!entry) return;
    const engine::Ref<CharacterActionControl> self(this);
    entry->complete.Add([self](engine::TrackPlay& done) {
        // Only the one-shot still pending: a later one has taken its place otherwise.
        if (!self || self->curTrackEntryOther != &done) return;
        // Cleared before the callback, which may start another one-shot: clearing afterwards would
        // wipe the new entry, and its completion would then be ignored.
        self->curTrackEntryOther = nullptr;
        if (auto finished = std::exchange(self->otherAniComplete, nullptr)) finished();
        self->PlayIdleAni();
        self->PlayWalkAni();
    });
}

// The call itself moves the returned transform: to the bone if one is named, else to OrSkillPos in
// the skeleton's space, flipped in x when the skeleton's x scale differs from OrScale.x. A bone
// that yields no position leaves it where it was.
engine::Transform* CharacterActionControl::SkillStartTrans() {
    if (!m_skillStartTrans) return transform();
    engine::SkeletonPlayer* sk = SkAni();
    if (!startposBone.empty() && sk) {
        if (auto at = sk->BoneWorldPosition(startposBone)) m_skillStartTrans->SetPosition(*at);
    } else if (sk) {
        engine::Transform* skt = sk->transform();
        m_skillStartTrans->SetPosition(skt->TransformPoint(OrSkillPos));
        const bool mirrored = skt->localScale().x != OrScale.x;
        m_skillStartTrans->SetLocalScale(mirrored ? engine::Vector3{-1, 1, 1} : engine::Vector3::one());
    }
    return m_skillStartTrans.get();
}
