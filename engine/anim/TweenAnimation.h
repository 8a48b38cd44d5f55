#pragma once
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TweenKind { Move, LocalMove, AnchorPos, Rotate, Scale, Color, Fade, Text };

/// A tween placed in a template: what it animates on its own object, to which end value,
/// with its id, delay, duration and ease. Its tween is made at its first play (at start
/// when `autoPlay` is on) and, with `autoKill` off, kept for restarts.
class TweenAnimation : public Behaviour {
public:
    TweenKind animationType = TweenKind::Scale;
    std::string id;
    float delay = 0;
    float duration = 1;
    Ease easeType = Ease::OutQuad;
    bool autoPlay = true;
    bool autoKill = true;
    bool isFrom = false;
    /// Unscaled time.
    bool isIndependentUpdate = false;
    Vector3 endValueV3;
    float endValueFloat = 0;
    engine::Color endValueColor{1, 1, 1, 1};
    std::string endValueString;

    void Restart();
    /// Restarts when `id` is this component's id.
    void RestartById(const std::string& tweenId);
    void Complete();
    void CompleteById(const std::string& tweenId);
    void Rewind();
    void Pause();
    void Play();
    void Kill();
    bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }
    /// The live tween, made now when there is none.
    Tween& tween();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Tween> Make();
    std::shared_ptr<Tween> tween_;
};

}  // namespace engine
