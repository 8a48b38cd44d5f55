/*
 * Plays an animation on the bullet's caster and passes on either at once or when a one-shot
 * completes. The caster is given a Completion that holds the action weakly and carries the number
 * of its use, so a call from an earlier use is ignored. OnComplete and OnStop share isEnd, so each
 * use is wound up once.
 */
#include "battle/skills/PlayFromCharacterAniElement.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"

std::shared_ptr<BattleSkillActionInterface> PlayFromCharacterAniElement::GetAction() {
    return PlayFromCharacterAniSkillAction::GetAction(this);
}

/// The handler given to the caster; its type and fields let the action find it again.
struct PlayFromCharacterAniSkillAction::Completion {
    std::weak_ptr<BattleSkillActionCommon> action;
    int use = 0;
    void operator()() const {
        if (auto alive = action.lock()) static_cast<PlayFromCharacterAniSkillAction&>(*alive).OnComplete(use);
    }
};

void PlayFromCharacterAniSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    // The new animation first completes a one-shot of the previous use, which must
    // still find that use's state.
    const int use = use_ + 1;
    if (caster) {
        std::function<void()> done;
        if (!data->IsLoop) done = Completion{weak_from_this(), use};
        caster->PlayAni(data->AniName, data->IsLoop, data->IsStop, data->Scale, std::move(done));
    }
    use_ = use;
    isEnd = false;
    caster_ = caster;
    // A loop gets no completion handler, so it must pass on here; an awaited one-shot passes on
    // from OnComplete.
    if (data->IsLoop || !data->IsPlayEndNext) RealizationElementEnd();
}

void PlayFromCharacterAniSkillAction::OnComplete(int use) {
    // With use_ at 2, a handler made for use 1 stops here.
    if (use != use_ || isEnd) return;
    isEnd = true;
    if (CharacterContrBase* caster = caster_.get()) {
        Detach(*caster);
        if (!data->IsLoop && data->IsStop) caster->IsCanPlayWalkAndIdle(true, true);
    }
    if (!data->IsLoop && data->IsPlayEndNext) RealizationElementEnd();
}

void PlayFromCharacterAniSkillAction::OnStop(bool) {
    if (isEnd) return;
    isEnd = true;
    if (CharacterContrBase* caster = caster_.get()) {
        Detach(*caster);
        if (data->IsStop) caster->IsCanPlayWalkAndIdle(true, true);
    }
}

void PlayFromCharacterAniSkillAction::Detach(CharacterContrBase& caster) const {
    // The caster has one handler slot, which another action or a later use may have taken. target
    // returns null for a foreign type, and the other tests spare a Completion that is not this
    // use's own.
    const auto* mine = caster.otherAniComplete.target<Completion>();
    if (mine && mine->use == use_ && mine->action.lock().get() == this) caster.otherAniComplete = nullptr;
}
