/*
 * Waits out a delay and then runs an endless routine that swaps the two texts' tweens. The delayed
 * call's key and the routine's handle are the shared state that Stop uses to end either stage.
 */
#include "screens/shop/BonusTurns.h"

#include <utility>

#include "engine/anim/TweenAnimation.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"

namespace {
void KillAll(const AnimationManager::Anims& anims) {
    for (const auto& anim : anims)
        if (anim) anim->Kill();
}
}  // namespace

void BonusTurns::Bind(engine::Text* price, engine::Text* label) {
    price_ = price;
    label_ = label;
    if (price) priceAnims_ = AnimationManager::GetAllAnim(price->gameObject());
    if (label) labelAnims_ = AnimationManager::GetAllAnim(label->gameObject());
}

void BonusTurns::StartAfter(float delay, bool keepKey) {
    // The call captures this, so it must be cancelled before the object goes; the destructor does
    // that through Stop.
    delayFuncID = TimeTools::DelayPlayFunction(delay, [this, keepKey] {
        if (!keepKey) delayFuncID = -1;
        activityAnimationCor = GameDriver::Instance()->StartRoutine(Turns());
    });
}

void BonusTurns::Stop() {
    if (delayFuncID != -1) TimeTools::StopDelayPlayFunc(std::exchange(delayFuncID, -1));
    // The driver may already be gone at shutdown, and asking for its instance then is avoided.
    if (activityAnimationCor && GameDriver::HasInstance())
        GameDriver::Instance()->StopRoutine(std::exchange(activityAnimationCor, {}));
}

void BonusTurns::Reset() {
    Stop();
    // The tweens go first, since a running one could overwrite the look set below.
    KillAll(priceAnims_);
    KillAll(labelAnims_);
    if (price_) {
        price_->transform()->SetLocalScale({0, 0, 0});
        engine::Color clear = price_->color();
        clear.a = 0;
        price_->SetColor(clear);
        if (label_) {
            // The label takes the amount's colour but with full alpha.
            engine::Color opaque = price_->color();
            opaque.a = 1;
            label_->SetColor(opaque);
        }
    }
    if (label_) label_->transform()->SetLocalScale({1, 1, 1});
}

engine::Routine BonusTurns::Turns() {
    // The first turn opens the amount and closes the label.
    for (bool priceTurn = true;; priceTurn = !priceTurn) {
        AnimationManager::Restart(priceAnims_, priceTurn ? "open" : "close");
        AnimationManager::Restart(labelAnims_, priceTurn ? "close" : "open");
        co_await engine::WaitRealSeconds{TurnSeconds};
    }
}
