/*
 * Lays an animation over track 0 and hands the track back afterwards. RealizationElement records
 * what was playing, attaches its hooks and starts the insert. From there it ends through the
 * entry's complete event, which leads to Complete, or through StopAction, which OnChangeAni and
 * OnUpdate call when something else takes the track. Both ways unhook before they restore, so the
 * restored animation is not taken for a change by the character. isHaveAni tells whether there is
 * still something to give back.
 */
#include "battle/behaviours/PlayOtherInsertCharacterData.h"

#include "battle/SGameManager.h"

namespace {

float GameSpeed() { return SGameManager::Instance().GameTimeScale(); }

}  // namespace

void PlayOtherInsertCharacterAction::RealizationElement() {
    curPlayNum = 0;
    isHaveAni = false;
    nowTrack = nullptr;
    CharacterActionControl* c = Character();
    engine::SkeletonPlayer* sk = c ? c->SkAni() : nullptr;
    engine::TrackPlay* current = sk ? sk->GetCurrent(0) : nullptr;
    // Nothing is hooked or recorded on this way out, and isHaveAni stays false, so a later
    // StopAction leaves the character's scale alone.
    if (!current) {
        RealizationElementEnd();
        return;
    }
    // The callbacks hold the action weakly: they do not keep it alive, and do nothing once it is
    // gone.
    auto self = weak_from_this();
    changeHook_ = std::make_shared<const AniHooks::ChangeFn>([self](int t, const std::string& n, bool l, float s) {
        if (auto alive = self.lock()) static_cast<PlayOtherInsertCharacterAction&>(*alive).OnChangeAni(t, n, l, s);
    });
    AniHooks::AttachChange(*c, changeHook_);
    oldAniName = current->animationName;
    isIdle = oldAniName == c->curIdleAni;
    isWalk = oldAniName == c->curWalkAni;
    oldTimeScale = c->AniBaseScale;
    oldIsLoop = current->loop;
    isHaveAni = true;

    // With `AniName` "roar" and suffix "_2" this picks "roar_2" if the skeleton has it, otherwise
    // plain "roar".
    nowAniName = sk->HasAnimation(data->AniName + c->AniSuffix) ? data->AniName + c->AniSuffix : data->AniName;
    // The handlers are made once and kept, because removing one later needs the same handler that
    // was added.
    if (!loopEnd_.fn) {
        loopEnd_ = engine::TrackPlay::Event::Make([self](engine::TrackPlay& e) {
            if (auto alive = self.lock()) static_cast<PlayOtherInsertCharacterAction&>(*alive).OnPlayEnd(e);
        });
        complete_ = engine::TrackPlay::Event::Make([self](engine::TrackPlay& e) {
            if (auto alive = self.lock()) static_cast<PlayOtherInsertCharacterAction&>(*alive).PlayComplete(e);
        });
    }
    const bool once = data->PlayNum == 1;
    nowTrack = sk->SetAnimation(0, nowAniName, !once);
    // Each loop of a repeated insert counts as one play.
    if (nowTrack) nowTrack->complete.Add(once ? complete_ : loopEnd_);
    c->AniBaseScale = data->Scale;
    sk->timeScale = c->CurAniScale() * GameSpeed();
    AddFrame(Frame(update_, &PlayOtherInsertCharacterAction::OnUpdate));
    if (!data->IsPlayEndNext) RealizationElementEnd();
}

engine::TrackPlay* PlayOtherInsertCharacterAction::LiveTrack(const CharacterActionControl& c) const {
    engine::SkeletonPlayer* sk = c.SkAni();
    // nowTrack is only compared here, not read, as the player may have dropped that entry long
    // ago.
    return nowTrack && sk && sk->GetCurrent(0) == nowTrack ? nowTrack : nullptr;
}

void PlayOtherInsertCharacterAction::OnUpdate() {
    CharacterActionControl* c = Character();
    engine::SkeletonPlayer* sk = c ? c->SkAni() : nullptr;
    if (!sk) return;
    // Every frame: the name on the track is compared where it stands.
    const engine::TrackPlay* entry = sk->GetCurrent(0);
    // An empty track also counts as a change, unless the insert's own name is empty.
    if (entry ? entry->animationName != nowAniName : !nowAniName.empty()) StopAction(true);
}

void PlayOtherInsertCharacterAction::OnPlayEnd(engine::TrackPlay& entry) {
    if (&entry != nowTrack || !data) return;
    // With `PlayNum` 3 the first two loops return here and the third completes; 0 ends after the
    // first loop too.
    if (++curPlayNum < data->PlayNum) return;
    entry.complete.Remove(loopEnd_);
    Complete();
}

void PlayOtherInsertCharacterAction::PlayComplete(engine::TrackPlay& entry) {
    if (&entry != nowTrack) return;
    Complete();
}

void PlayOtherInsertCharacterAction::Complete() {
    CharacterActionControl* c = Character();
    if (!c || !data || !isHaveAni) return;
    Unhook(*c);
    if (engine::TrackPlay* live = LiveTrack(*c)) live->complete.Remove(complete_);
    Restore(*c, -1);
    // The recorded animation is back: a later stop has nothing left to undo.
    isHaveAni = false;
    nowTrack = nullptr;
    if (data->IsPlayEndNext) RealizationElementEnd();
}

void PlayOtherInsertCharacterAction::Restore(CharacterActionControl& c, float speed) {
    engine::SkeletonPlayer* sk = c.SkAni();
    if (!sk) return;
    // "attack" becomes "attack_2" under suffix "_2" if that exists; a name that already carries
    // the suffix normally finds no match and stays.
    if (sk->HasAnimation(oldAniName + c.AniSuffix)) oldAniName += c.AniSuffix;
    if (isIdle || isWalk) {
        c.PlayIdleAni();
        c.PlayWalkAni();
        return;
    }
    engine::TrackPlay* entry = sk->SetAnimation(0, oldAniName, oldIsLoop);
    c.AniBaseScale = oldTimeScale;
    // A negative speed, as Complete passes, means working it out from the character's scale and
    // the game speed.
    sk->timeScale = speed < 0 ? c.CurAniScale() * GameSpeed() : speed;
    if (entry && !oldIsLoop) c.OtherPlayEnd(entry);
}

void PlayOtherInsertCharacterAction::OnChangeAni(int, const std::string& name, bool loop, float speed) {
    CharacterActionControl* c = Character();
    if (!c) return;
    // The record is overwritten before the stop, so if StopAction still finds the insert on the
    // track, it starts the new animation and not the interrupted one.
    oldAniName = name;
    oldIsLoop = loop;
    oldTimeScale = speed;
    isIdle = name == c->curIdleAni;
    isWalk = name == c->curWalkAni;
    isHaveAni = true;
    StopAction(true);
}

void PlayOtherInsertCharacterAction::Unhook(CharacterActionControl& c) {
    if (changeHook_) AniHooks::DetachChange(c, changeHook_);
    changeHook_.reset();
    if (update_.fn) c.UpdateAction.Remove(update_);
}

void PlayOtherInsertCharacterAction::StopAction(bool IsToNext) {
    CharacterActionControl* c = Character();
    if (!c || !data) return;
    Unhook(*c);
    if (isHaveAni) {
        engine::TrackPlay* live = LiveTrack(*c);
        // Must make the same choice as the start did: `PlayNum` 1 listens with complete_, other
        // counts with loopEnd_.
        if (live) live->complete.Remove(data->PlayNum == 1 ? complete_ : loopEnd_);
        // If something else is already on the track it is left playing, and only the base scale is
        // put back.
        if (live) Restore(*c, oldTimeScale);
        c->AniBaseScale = oldTimeScale;
    }
    isHaveAni = false;
    nowTrack = nullptr;
    curPlayNum = 0;
    Base::StopAction(IsToNext);
    if (IsToNext) RealizationElementEnd();
}
