/*
 * Waits for the player's swipe, then puts the bullet at its end point with its up axis along the
 * swipe, and only then lets the chain go on. The callback holds the action weakly, so a late swipe
 * cannot keep it alive.
 */
#include "battle/skills/SlidingScreenSetPosSkillData.h"

#include <utility>

#include "battle/TouchScreenManager.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/core/Transform.h"

std::shared_ptr<BattleSkillActionInterface> SlidingScreenSetPosSkillData::GetAction() {
    return SlidingScreenSetPosSkillAction::GetAction(this);
}

void SlidingScreenSetPosSkillAction::RealizationElement() {
    if (!Bullet()) return;
    const int run = ++run_;
    std::weak_ptr<BattleSkillActionCommon> self = weak_from_this();
    slideTicket_ = TouchScreenManager::Instance().SlidingScreen(
        [self, run](engine::Vector3 start, engine::Vector3 end) {
            if (auto action = self.lock()) static_cast<SlidingScreenSetPosSkillAction&>(*action).OnSlideEnd(run, start, end);
        },
        data->IsShowUI, nullptr);
}

void SlidingScreenSetPosSkillAction::OnStop(bool) {
    // Outdates the callback still waiting: one registered as run 1 finds run_ at 2 and returns
    // without moving the bullet.
    ++run_;
    // A bullet that ends during the swipe must not leave the next touch to a dead cast.
    if (slideTicket_) TouchScreenManager::Instance().CancelSliding(std::exchange(slideTicket_, 0));
}

void SlidingScreenSetPosSkillAction::OnSlideEnd(int run, engine::Vector3 start, engine::Vector3 end) {
    if (run != run_ || !isRealization) return;
    // The swipe is over, so a later OnStop has no ticket left to cancel.
    slideTicket_ = 0;
    if (BattleSkillBulletControl* bullet = Bullet()) {
        bullet->transform()->SetPosition(end);
        bullet->transform()->SetUp((end - start).normalized());
    }
    RealizationElementEnd();
}
