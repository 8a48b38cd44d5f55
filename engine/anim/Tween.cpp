/*
 * Runs one tween's clock: `Advance` uses up the delay, captures the start values, counts rounds
 * and applies the eased progress. Natural ends and `Complete` both go through `Finish`, while
 * `BackToStart` serves `Restart` and `Rewind`.
 */
#include "engine/anim/Tween.h"

#include "engine/core/Time.h"

namespace engine {

Tween::Tween(Object* target, float duration, std::function<void()> capture, std::function<void(float)> apply)
    : targetId_(target ? target->GetInstanceID() : 0),
      duration_(duration),
      capture_(std::move(capture)),
      apply_(std::move(apply)),
      createdFrame_(Time::frameCount()) {}

bool Tween::TargetAlive() const { return targetId_ == 0 || Object::IsAliveId(targetId_); }

void Tween::Finish() {
    if (!started_) {
        started_ = true;
        capture_();
    }
    elapsed_ = duration_;
    delayElapsed_ = delay_;
    // The end skips the ease and lands exactly on 1, or on 0 when a yoyo ends in a backward round.
    apply_(Direction(1));
    if (onUpdate_) onUpdate_();
    complete_ = true;
    // Keep the tween alive across its own callback, which may kill or restart it.
    auto self = shared_from_this();
    if (onComplete_) onComplete_();
    if (!keepAfterEnd_ && complete_) active_ = false;
}

void Tween::Advance(float dt) {
    if (!active_ || !playing_ || complete_) return;
    dt *= timeScale_;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay counts as play: with a delay of 0.5, 0.4 waited and a step of 0.3,
        // 0.2 is left.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    if (!started_) {
        started_ = true;
        capture_();
    }
    elapsed_ += dt;
    // With duration 1 and three loops, 2.5 seconds become two finished rounds and 0.5 elapsed.
    while (elapsed_ >= duration_ && MoreRounds()) {
        elapsed_ -= duration_;
        ++loopsDone_;
    }
    if (elapsed_ >= duration_) {
        Finish();
        return;
    }
    const float progress = Direction(elapsed_ / duration_);
    apply_(easeCurve_ ? easeCurve_(progress) : Easing::Evaluate(ease_, progress));
    if (onUpdate_) onUpdate_();
}

void Tween::Complete() {
    if (!active_ || complete_ || !TargetAlive()) return;
    Finish();
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    // Must precede clearing `active_`, since `Complete` ignores an inactive tween.
    if (complete) Complete();
    active_ = false;
}

void Tween::BackToStart() {
    if (started_ && TargetAlive()) apply_(0);
    elapsed_ = 0;
    delayElapsed_ = 0;
    loopsDone_ = 0;
    complete_ = false;
}

void Tween::Restart() {
    if (!active_) return;
    BackToStart();
    playing_ = true;
}

void Tween::Rewind() {
    if (!active_) return;
    BackToStart();
    playing_ = false;
}

}  // namespace engine
