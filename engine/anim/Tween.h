#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Easing.h"

namespace engine {

/// How a looping tween starts its next round: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

/// One tween: a value driven from its start to its end over a duration after a delay,
/// eased. Its target is held weakly: once the target dies the tween is killed silently.
/// Made by `Tweens`, advanced in the animation phase by `TweenManager`, which owns it; a
/// caller's `shared_ptr` only keeps the memory.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    /// `capture` takes the start values when the tween starts (after its delay); `apply`
    /// sets the value at an eased progress (0 start, 1 end).
    Tween(Object* target, float duration, std::function<void()> capture, std::function<void(float)> apply);

    Tween& SetDelay(float d) { delay_ = d; return *this; }
    Tween& SetEase(Ease e) { ease_ = e; easeCurve_ = nullptr; return *this; }
    /// Eases by a curve of progress (0..1 in, eased progress out) instead of a named ease.
    Tween& SetEase(std::function<float(float)> curve) { easeCurve_ = std::move(curve); return *this; }
    /// Multiplies the time the tween advances by; may change while it runs.
    Tween& SetTimeScale(float scale) { timeScale_ = scale; return *this; }
    /// True advances on unscaled time.
    Tween& SetUpdate(bool ignoreTimeScale) { ignoreTimeScale_ = ignoreTimeScale; return *this; }
    /// Plays `loops` rounds (-1: for ever; 1, the default: once); the end callback runs
    /// after the last round only.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops;
        loopType_ = type;
        return *this;
    }
    Tween& SetId(std::string id) { id_ = std::move(id); return *this; }
    /// True keeps the tween after its end for restarts; by default a tween dies at its end.
    Tween& SetKeepAfterEnd(bool keep) { keepAfterEnd_ = keep; return *this; }
    Tween& OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
    Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }

    const std::string& id() const { return id_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    bool keepAfterEnd() const { return keepAfterEnd_; }
    float timeScale() const { return timeScale_; }
    InstanceId targetId() const { return targetId_; }
    float elapsed() const { return elapsed_; }
    int loops() const { return loops_; }
    /// Rounds finished in this play.
    int completedLoops() const { return loopsDone_; }

    /// Jumps to the end and runs `OnComplete` (once per play).
    void Complete();
    void Kill(bool complete = false);
    /// Back to the start values, delay included, and plays.
    void Restart();
    /// Back to the start values, paused.
    void Rewind();
    void Pause() { playing_ = false; }
    void Play() { if (active_) playing_ = true; }
    bool IsPlaying() const { return active_ && playing_ && !complete_; }
    bool IsActive() const { return active_; }
    bool IsComplete() const { return complete_; }

    /// One step of `dt` seconds of the clock it follows, times its own time scale; the
    /// manager calls it.
    void Advance(float dt);
    /// False when it had a target that is gone.
    bool TargetAlive() const;
    int createdFrame() const { return createdFrame_; }

private:
    void Finish();
    void BackToStart();
    bool MoreRounds() const { return duration_ > 0 && (loops_ < 0 || loopsDone_ + 1 < loops_); }
    /// A yoyo's odd rounds run backwards.
    float Direction(float progress) const {
        return loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1 ? 1 - progress : progress;
    }

    InstanceId targetId_;
    float duration_;
    std::function<void()> capture_;
    std::function<void(float)> apply_;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    std::function<float(float)> easeCurve_;
    float timeScale_ = 1;
    bool ignoreTimeScale_ = false;
    std::string id_;
    bool keepAfterEnd_ = false;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    int loopsDone_ = 0;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;

    float delayElapsed_ = 0;
    float elapsed_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool active_ = true;
    int createdFrame_ = 0;
};

}  // namespace engine
