/*
 * Turns the bullet with a tween and passes on at once or on its completion. Each start takes a new
 * run number that its completion carries, and the stop raises the number again, so a completion
 * that comes late no longer matches and is dropped.
 */
#include "battle/skills/RotateElement.h"

#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "framework/Log.h"

std::shared_ptr<BattleSkillActionInterface> RotateElement::GetAction() { return RotateSkillAction::GetAction(this); }

void RotateSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    int mode = data->Mode;
    // The number is cast to the engine's enum below, so a value such as 4 is replaced first.
    if (mode < 0 || mode > 3) {
        Log::Error("策划数据错误: RotateElement 的 Mode = " + std::to_string(mode) + " 超出范围, 用 1", LogColor::red);
        mode = 1;
    }
    auto turn = engine::Tweens::LocalRotate(bullet->transform(), data->RotateAngle, data->AniTime,
                                            static_cast<engine::RotateMode>(mode));
    const int run = ++run_;
    // A weak pointer, so that the tween does not keep the action alive.
    std::weak_ptr<BattleSkillActionCommon> self = weak_from_this();
    if (data->IsAinEndNext)
        turn->OnComplete([self, run] {
            if (auto action = self.lock()) static_cast<RotateSkillAction&>(*action).OnTurned(run);
        });
    else
        RealizationElementEnd();
}

void RotateSkillAction::OnTurned(int run) {
    if (run == run_ && isRealization && Bullet()) RealizationElementEnd();
}

void RotateSkillAction::OnStop(bool) {
    ++run_;
    if (BattleSkillBulletControl* bullet = Bullet()) engine::TweenManager::Kill(bullet->transform());
}
