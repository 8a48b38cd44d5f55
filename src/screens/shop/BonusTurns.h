#pragma once
#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "ui/AnimationManager.h"

/// The diamond bonus panel's two texts (the extra amount and its label) taking turns
/// every `TurnSeconds` with their "open" and "close" tweens, after a first delay of
/// unscaled time. Owned by its screen or cell, which stops it before it goes.
class BonusTurns {
public:
    static constexpr float TurnSeconds = 2;

    /// The pending delayed call's key; -1 when none.
    std::int64_t delayFuncID = -1;
    engine::RoutineHandle activityAnimationCor;

    ~BonusTurns() { Stop(); }
    void Bind(engine::Text* price, engine::Text* label);
    /// Starts the turns after `delay` s. With `keepKey` the delayed call's key stays set
    /// once it fired, so the turns start only once until `Stop`.
    void StartAfter(float delay, bool keepKey);
    bool Idle() const { return delayFuncID == -1 && !activityAnimationCor; }
    void Stop();
    /// Stops and puts the texts back to their first look: amount hidden, label shown.
    void Reset();

private:
    engine::Routine Turns();
    engine::Ref<engine::Text> price_;
    engine::Ref<engine::Text> label_;
    AnimationManager::Anims priceAnims_;
    AnimationManager::Anims labelAnims_;
};
