/*
 * Carries out the animation elements of a behaviour graph: an action reads its settings from
 * `data`, works on the character and passes control on through `RealizationElementEnd`. Kinds
 * built on `Act` pass on as soon as it returns, while a one-shot can hold the list until its
 * animation completes. Callbacks given to the character or a skeleton hold weak references, so the
 * action may be gone before they fire. A one-shot's completion on the character and a name rewrite
 * are taken back on a stop.
 */
#include "battle/behaviours/AniBehaviourElements.h"

#include <string>

#include "data/battledata/CharacterData.h"
#include "engine/core/SceneObject.h"
#include "framework/Log.h"

void PlayWalkAniCharacterAction::Act(CharacterActionControl& c) {
    c.ChangeWalkAni(data->AniName, data->IsPlayNow);
    Log::Warning(c.gameObject()->name() + PlayWalkAniCharacterData::Warning, LogColor::yellow);
}

/// The completion handed to the character; its type and fields let the action find it.
struct PlayOtherAniCharacterAction::Completion {
    // Weak, so a callback stored on the character does not keep the action alive; `use` tells
    // apart successive starts of one action object.
    std::weak_ptr<CharacterActionElementInterface> action;
    int use = 0;
    void operator()() const {
        if (auto alive = action.lock()) static_cast<PlayOtherAniCharacterAction&>(*alive).PlayEnd(use);
    }
};

void PlayOtherAniCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    // A replaced one-shot of the previous use completes inside `PlayAni` and must still
    // find that use's state.
    const int use = use_ + 1;
    if (c) {
        std::function<void()> done;
        // A loop gets an empty callback, since it passes on below instead of waiting.
        if (!data->IsLoop) done = Completion{weak_from_this(), use};
        c->PlayAni(data->AniName, data->IsLoop, data->IsStop, data->Scale, std::move(done));
    }
    // With `use_` at 1, a restart hands out 2: the old completion still matches inside `PlayAni`,
    // and from here on a late one carrying 1 is ignored. `isEnd` is cleared afterwards because
    // that old completion sets it to true, which would make the new one look ended.
    use_ = use;
    isEnd = false;
    if (data->IsLoop || !data->IsPlayEndNext) RealizationElementEnd();
}

void PlayOtherAniCharacterAction::PlayEnd(int use) {
    // Drops a completion from an earlier use, one that follows a stop, and one that reaches a
    // recycled action.
    if (use != use_ || isEnd || !data) return;
    isEnd = true;
    CharacterActionControl* c = Character();
    if (!c) return;
    Detach(*c);
    if (data->IsStop) c->IsCanPlayWalkAndIdle(true, true);
    if (!data->IsLoop && data->IsPlayEndNext) RealizationElementEnd();
}

void PlayOtherAniCharacterAction::StopAction(bool IsToNext) {
    if (isEnd || !data) return;
    // Set before the clean-up, so a completion arriving during it finds the action ended.
    isEnd = true;
    if (CharacterActionControl* c = Character()) {
        Detach(*c);
        if (data->IsStop) c->IsCanPlayWalkAndIdle(true, true);
    }
    // `Base` is the frame class beneath `BehaviourElementAction`, whose own `StopAction` also
    // passes on and would do so a second time beside the line below.
    Base::StopAction(IsToNext);
    if (IsToNext) RealizationElementEnd();
}

// Clears the character's completion slot if it still holds this action's callback for the current
// use. Another action may have filled the slot since, and must still hear of its own end.
void PlayOtherAniCharacterAction::Detach(CharacterActionControl& c) const {
    const auto* mine = c.otherAniComplete.target<Completion>();
    if (mine && mine->use == use_ && mine->action.lock().get() == this) c.otherAniComplete = nullptr;
}

void ChangeAniIndexCharacterAction::Act(CharacterActionControl& c) {
    // An unchanged suffix ends here, even with `IsPlayNow`; going on would append it to the
    // current names again.
    if (c.AniSuffix == data->AniSuffix) return;
    c.AniSuffix = data->AniSuffix;
    engine::SkeletonPlayer* sk = c.SkAni();
    // With suffix `_b`, `idle` is changed to `idle_b` if the skeleton has that animation and is
    // left alone otherwise; walk follows the same rule.
    if (sk && sk->HasAnimation(c.curIdleAni + c.AniSuffix)) c.ChangeIdleAni(c.curIdleAni + c.AniSuffix, false);
    if (sk && sk->HasAnimation(c.curWalkAni + c.AniSuffix)) c.ChangeWalkAni(c.curWalkAni + c.AniSuffix, false);
    const std::string current = sk ? sk->CurrentName() : std::string();
    // An entry no longer on the track is gone, not merely finished.
    const bool otherPlays = sk && c.curTrackEntryOther && sk->GetCurrent(0) == c.curTrackEntryOther;
    // Past this branch `otherPlays` is true, which implies a skeleton and a current entry, so both
    // are dereferenced below.
    if (!data->IsPlayNow || !otherPlays || current == c.curIdleAni || current == c.curWalkAni) {
        c.PlayIdleAni();
        c.PlayWalkAni();
        return;
    }
    if (!sk->HasAnimation(current + c.AniSuffix)) return;
    // The old entry is gone once the track changes, so its flags are read first.
    const bool loop = c.curTrackEntryOther->loop;
    const float speed = c.curTrackEntryOther->timeScale;
    engine::TrackPlay* entry = sk->SetAnimation(0, current + c.AniSuffix, loop);
    if (!entry) return;
    entry->timeScale = speed;
    // The switch made a new entry: a loop's replaces the stored one, a one-shot's goes to
    // `OtherPlayEnd`.
    if (loop)
        c.curTrackEntryOther = entry;
    else
        c.OtherPlayEnd(entry);
}

void ChangeOtherAniCharacterAction::RealizationElement() {
    if (CharacterActionControl* c = Character()) {
        // This is the owning reference, the hook's being weak, so a restart that replaces it also
        // silences the link from the earlier start.
        rewrite_ = std::make_shared<const AniHooks::Rewrite>(data->OldAniName, data->NewAniName);
        on_ = c;
        AniHooks::AttachRewrite(*c, rewrite_);
    }
    RealizationElementEnd();
}

void ChangeOtherAniCharacterAction::Withdraw() {
    // Detaching compares pointers, so it must come before the reset. `on_` is the character that
    // was actually hooked.
    if (CharacterActionControl* c = on_.get(); c && rewrite_) AniHooks::DetachRewrite(*c, rewrite_);
    // Dropped even when others were hung after it: their links then skip it.
    rewrite_.reset();
    on_ = nullptr;
}

void PlayPathAniOfOtherAniCharacterAction::RealizationElement() {
    skAni = nullptr;
    CharacterActionControl* c = Character();
    if (!c) return;
    const auto graph = data->OfCharacterData.lock();
    const std::string head = PlayPathAniOfOtherAniCharacterData::ErrorHead + std::to_string(graph ? graph->EnemyID : 0);
    engine::Transform* node = data->Path.empty() ? nullptr : c->transform()->Find(data->Path);
    if (!node && !data->Path.empty())
        if (engine::SceneObject* found = engine::SceneObject::Find(data->Path)) node = found->transform();
    // An empty path ends here too, as neither lookup is tried for it.
    if (!node) {
        Log::Error(head + PlayPathAniOfOtherAniCharacterData::NoPathError, LogColor::red);
        RealizationElementEnd();
        return;
    }
    skAni = node->gameObject()->GetComponent<engine::SkeletonPlayer>();
    engine::SkeletonPlayer* sk = skAni.get();
    if (!sk) {
        Log::Error(head + PlayPathAniOfOtherAniCharacterData::NoAniError + "SkeletonPlayer", LogColor::red);
        RealizationElementEnd();
        return;
    }
    sk->Initialize(false);
    engine::TrackPlay* entry = sk->SetAnimation(0, data->AniName, data->IsLoop);
    // Waiting needs a one-shot, `IsPlayEndNext` and a real entry; otherwise control passes on now.
    if (data->IsLoop || !data->IsPlayEndNext || !entry) {
        RealizationElementEnd();
        return;
    }
    // Made once and reused, so `PlayEnd` removes the very handler that was added.
    if (!endHandler_.fn) {
        std::weak_ptr<CharacterActionElementInterface> self = weak_from_this();
        endHandler_ = engine::TrackPlay::Event::Make([self](engine::TrackPlay& done) {
            if (auto alive = self.lock()) static_cast<PlayPathAniOfOtherAniCharacterAction&>(*alive).PlayEnd(done);
        });
    }
    entry->complete.Add(endHandler_);
}

void PlayPathAniOfOtherAniCharacterAction::PlayEnd(engine::TrackPlay& entry) {
    entry.complete.Remove(endHandler_);
    RealizationElementEnd();
}
