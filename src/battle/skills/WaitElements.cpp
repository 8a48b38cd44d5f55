/*
 * Holds a skill chain at one step until a condition is met, then calls `RealizationElementEnd` to
 * let it continue. Each data class creates its action, and the action's `RealizationElement`
 * either passes on at once or attaches callbacks to the bullet, the caster or the message manager.
 * Those callbacks decide when the wait is over. Where several triggers compete, the hooks come off
 * before the chain moves on, so one wait can't end twice. `OnStop` takes the same hooks off when
 * the action is stopped.
 */
#include "battle/skills/WaitElements.h"

#include <algorithm>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace {

using Delay = BattleSkillBulletControl::DelayEvent;
using Msg = MsgManager::MsgDelegate;

// Searches all animations of the skeleton, not just the one playing. Missing skeleton data counts
// as having no such event.
bool HasEvent(const engine::SkeletonData* data, const std::string& name) {
    if (!data) return false;
    return std::any_of(data->animations.begin(), data->animations.end(),
                       [&](const auto& animation) { return animation.FindEvent(name) != nullptr; });
}

}  // namespace

std::shared_ptr<BattleSkillActionInterface> AniEventNextSkillData::GetAction() {
    return AniEventNextSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> LimitLifeTimeNextSkillData::GetAction() {
    return LimitLifeTimeNextSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> NoEnemyNextSkillData::GetAction() {
    return NoEnemyNextSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> NoSelectedWaitTimeSkillData::GetAction() {
    return NoSelectedWaitTimeSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> WaitSelectSkillData::GetAction() {
    return WaitSelectSkillAction::GetAction(this);
}

// The caster's animation-change callback is a single slot that other parts chain onto:
// the hook calls what was there before, and is taken out again when it is still on top
// (otherwise it is only disarmed).
struct AniEventNextSkillAction::ChangeHook {
    // Shared with the action's `armed_`: it switches the hook off wherever it sits in the chain,
    // and comparing the pointers tells this action's hook from another's.
    std::shared_ptr<bool> armed;
    // Weak, so a hook left behind in the caster's slot doesn't keep its action alive.
    std::weak_ptr<BattleSkillActionCommon> action;
    std::function<void(int, const std::string&, bool, float)> before;

    void operator()(int track, const std::string& name, bool loop, float scale) const {
        // Copies first: passing on takes this hook out of the slot it lives in.
        const auto armedNow = armed;
        const auto owner = action;
        const auto previous = before;
        if (previous) previous(track, name, loop, scale);
        // Read only after the earlier callback has run, because that call may itself have stopped
        // this action.
        if (!*armedNow) return;
        if (auto a = owner.lock()) static_cast<AniEventNextSkillAction&>(*a).OnAniChange();
    }
};

void AniEventNextSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    engine::SkeletonPlayer* skeleton = caster ? caster->SkAni() : nullptr;
    if (!skeleton) return;
    // If no animation holds the event, it can never arrive, so the chain moves on at once without
    // hooking anything.
    if (!HasEvent(skeleton->skeletonData.get(), data->EventName)) {
        RealizationElementEnd();
        return;
    }
    Hook(*caster);
}

void AniEventNextSkillAction::Hook(CharacterContrBase& caster) {
    Unhook();
    armed_ = std::make_shared<bool>(true);
    // The old callback is copied into the hook before the slot is overwritten, so it goes on being
    // called.
    caster.OnChangeAni = ChangeHook{armed_, weak_from_this(), caster.OnChangeAni};
    caster.SkAni()->onEvent.Add(this, &AniEventNextSkillAction::OnAniEvent);
}

void AniEventNextSkillAction::Unhook() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    if (armed_) {
        *armed_ = false;
        if (caster) {
            // Suppose A hooks and then B hooks on top. If A stops first, the slot holds B's hook,
            // so A's is only disarmed and still forwards to the callback below it. When B stops,
            // A's disarmed hook returns to the slot.
            if (const ChangeHook* top = caster->OnChangeAni.target<ChangeHook>(); top && top->armed == armed_) {
                // Copied out first because `top` points into the slot that the assignment
                // replaces.
                auto before = top->before;
                caster->OnChangeAni = std::move(before);
            }
        }
        armed_.reset();
    }
    if (engine::SkeletonPlayer* skeleton = caster ? caster->SkAni() : nullptr)
        skeleton->onEvent.Remove(this, &AniEventNextSkillAction::OnAniEvent);
}

void AniEventNextSkillAction::OnAniEvent(engine::TrackPlay&, const std::string& name) {
    if (name == data->EventName) Done();
}

void AniEventNextSkillAction::OnAniChange() { Done(); }

void AniEventNextSkillAction::Done() {
    // Unhooked before passing on, so an event or animation change set off by the next step can't
    // end this wait again.
    Unhook();
    RealizationElementEnd();
}

void AniEventNextSkillAction::OnStop(bool) { Unhook(); }

void LimitLifeTimeNextSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    // The limit counts from the bullet's birth, not from this step. With a limit of 1, a bullet
    // aged 0.4 waits another 0.6, while one aged 1.2 passes on immediately.
    if (bullet->curTime >= data->LimetTime)
        RealizationElementEnd();
    else
        bullet->AddDelayFunc(data->LimetTime - bullet->curTime, Delay::Bind(this, &LimitLifeTimeNextSkillAction::PassOnNow));
}

void LimitLifeTimeNextSkillAction::PassOnNow() { RealizationElementEnd(); }

void LimitLifeTimeNextSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->RemoveDelayFunc(Delay::Bind(this, &LimitLifeTimeNextSkillAction::PassOnNow));
}

void NoEnemyNextSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    // Taken out first so that running the element again doesn't register the handler twice.
    MsgManager::Instance().UnRegister(BattleMsg::EnemyDie, Msg::Bind(this, &NoEnemyNextSkillAction::OnEnemyDie));
    MsgManager::Instance().Register(BattleMsg::EnemyDie, Msg::Bind(this, &NoEnemyNextSkillAction::OnEnemyDie));
    bullet->AddDelayFunc(data->CheckTime, Delay::Bind(this, &NoEnemyNextSkillAction::EndCheck));
}

void NoEnemyNextSkillAction::OnEnemyDie(MsgArgs*) {
    const auto* enemies = BattleEnemyManager::Instance().EnemyList();
    // Null entries don't count as enemies, and neither does a missing list: two null entries end
    // the wait, one non-null entry continues it. This is looked at only when a death is announced,
    // so a field empty from the start waits for `CheckTime`.
    if (enemies && std::any_of(enemies->begin(), enemies->end(), [](const auto& e) { return e.get() != nullptr; }))
        return;
    Withdraw();
    RealizationElementEnd();
}

void NoEnemyNextSkillAction::EndCheck() {
    // Also drops the death message, so a later kill can't pass on a second time.
    Withdraw();
    RealizationElementEnd();
}

void NoEnemyNextSkillAction::Withdraw() {
    MsgManager::Instance().UnRegister(BattleMsg::EnemyDie, Msg::Bind(this, &NoEnemyNextSkillAction::OnEnemyDie));
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->RemoveDelayFunc(Delay::Bind(this, &NoEnemyNextSkillAction::EndCheck));
}

void NoEnemyNextSkillAction::OnStop(bool) { Withdraw(); }

void NoSelectedWaitTimeSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    // Both clocks restart here because the action object may run more than once.
    curWaitTime = curCheckTime = 0;
    bullet->UpdateAction.Remove(this, &NoSelectedWaitTimeSkillAction::OnFrame);
    bullet->UpdateAction.Add(this, &NoSelectedWaitTimeSkillAction::OnFrame);
}

void NoSelectedWaitTimeSkillAction::OnFrame() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    const float dt = engine::Time::deltaTime();
    curCheckTime += dt;
    // With `WaitTime` 0.5 and `CheckTime` 2, an empty stretch of 0.3 followed by a selection
    // starts again from 0 and needs a full 0.5. Once 2 is reached, the selection no longer
    // matters. A `CheckTime` of 0 passes on at the first frame.
    if (curCheckTime < data->CheckTime) {
        if (!bullet->GetSelectCharacter().empty()) {
            curWaitTime = 0;
            return;
        }
        curWaitTime += dt;
        if (curWaitTime < data->WaitTime) return;
    }
    bullet->UpdateAction.Remove(this, &NoSelectedWaitTimeSkillAction::OnFrame);
    RealizationElementEnd();
}

void NoSelectedWaitTimeSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &NoSelectedWaitTimeSkillAction::OnFrame);
}

void WaitSelectSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    bullet->AddSelectCallBack.Remove(this, &WaitSelectSkillAction::OnAdded);
    // A selection made before this step counts as well; waiting for the next addition could hold
    // the chain although a target is already there.
    if (!bullet->GetSelectCharacter().empty()) {
        RealizationElementEnd();
        return;
    }
    bullet->AddSelectCallBack.Add(this, &WaitSelectSkillAction::OnAdded);
}

void WaitSelectSkillAction::OnAdded(CharacterContrBase*) {
    BattleSkillBulletControl* bullet = Bullet();
    // The added character itself is ignored; what counts is whether the selection holds something
    // now.
    if (!bullet || bullet->GetSelectCharacter().empty()) return;
    bullet->AddSelectCallBack.Remove(this, &WaitSelectSkillAction::OnAdded);
    RealizationElementEnd();
}

void WaitSelectSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->AddSelectCallBack.Remove(this, &WaitSelectSkillAction::OnAdded);
}
