/*
 * Turns the component's fields into a tween and passes playback calls on to it. Most calls go
 * through `tween()`, which makes one when none is active, while `Pause` and the kills touch an
 * existing one only.
 */
#include "engine/anim/TweenAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"

namespace engine {

std::shared_ptr<Tween> TweenAnimation::Make() {
    Transform* t = transform();
    std::shared_ptr<Tween> made;
    switch (animationType) {
        case TweenKind::Move:
            made = Tweens::Move(t, endValueV3, duration, isFrom);
            break;
        case TweenKind::LocalMove:
            made = Tweens::LocalMove(t, endValueV3, duration, isFrom);
            break;
        case TweenKind::AnchorPos:
            made = Tweens::AnchorPos(UiRect::Ensure(gameObject()), {endValueV3.x, endValueV3.y}, duration, isFrom);
            break;
        case TweenKind::Rotate:
            made = Tweens::LocalRotate(t, endValueV3, duration, isFrom);
            break;
        case TweenKind::Scale:
            made = Tweens::Scale(t, endValueV3, duration, isFrom);
            break;
        case TweenKind::Color:
            // Without a `Graphic`, `made` stays null and the fallback below steps in; the `Text`
            // case works the same way.
            if (auto* g = gameObject()->GetComponent<Graphic>()) made = Tweens::Color(g, endValueColor, duration, isFrom);
            break;
        case TweenKind::Fade:
            if (auto* g = gameObject()->GetComponent<Graphic>()) made = Tweens::Fade(g, endValueFloat, duration, isFrom);
            break;
        case TweenKind::Text:
            if (auto* tx = gameObject()->GetComponent<Text>()) made = Tweens::TextTo(tx, endValueString, duration);
            break;
    }
    if (!made) {
        // Nothing to animate on this object: an empty tween keeps the timing.
        made = std::make_shared<Tween>(gameObject(), duration, [] {}, [](float) {});
        // The manager must hold the tween for its delay and duration to run.
        TweenManager::Add(made);
    }
    // With `autoKill` on, the tween turns inactive at its end, and the next `tween()` call builds
    // a new one from the fields as they are then.
    made->SetId(id).SetDelay(delay).SetEase(easeType).SetUpdate(isIndependentUpdate).SetKeepAfterEnd(!autoKill);
    return made;
}

Tween& TweenAnimation::tween() {
    if (!tween_ || !tween_->IsActive()) {
        tween_ = Make();
        // A new tween is playing by default; pausing it lets a call such as `Rewind` make one
        // without setting it off.
        tween_->Pause();
    }
    return *tween_;
}

void TweenAnimation::Start() {
    if (autoPlay) tween().Play();
}

void TweenAnimation::OnDestroy() {
    if (tween_) tween_->Kill();
}

void TweenAnimation::Restart() { tween().Restart(); }
void TweenAnimation::RestartById(const std::string& tweenId) {
    if (tweenId == id) Restart();
}
// With no live tween, this makes one and finishes it at once.
void TweenAnimation::Complete() { tween().Complete(); }
void TweenAnimation::CompleteById(const std::string& tweenId) {
    if (tweenId == id) Complete();
}
void TweenAnimation::Rewind() { tween().Rewind(); }
void TweenAnimation::Pause() {
    if (tween_) tween_->Pause();
}
void TweenAnimation::Play() { tween().Play(); }
void TweenAnimation::Kill() {
    if (tween_) tween_->Kill();
    // Dropping the pointer makes a later call start from a new tween.
    tween_.reset();
}

}  // namespace engine
