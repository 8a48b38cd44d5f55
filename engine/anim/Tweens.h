#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenPath.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Graphic;
class UiRect;
class Text;
class Transform;

/// How a rotation tween reaches its angles: the shortest way to them; through every
/// degree of them, beyond a full turn; or turning by them about the parent's axes, or
/// about the object's own axes.
enum class RotateMode { Shortest = 0, FullAngles = 1, AddParentAxes = 2, AddLocalAxes = 3 };

/// The code tween kinds. Each starts from the value found when the tween starts (after its
/// delay) and is live from the next frame; `from` swaps the ends (from `to` to the value found).
class Tweens {
public:
    template <class T>
    static std::shared_ptr<Tween> To(Object* target, std::function<T()> getter, std::function<void(T)> setter, T to,
                                     float duration, bool from = false) {
        auto span = std::make_shared<std::pair<T, T>>();
        auto t = std::make_shared<Tween>(
            target, duration,
            [getter, setter, span, to, from] {
                *span = from ? std::pair<T, T>{to, getter()} : std::pair<T, T>{getter(), to};
                if (from) setter(to);
            },
            [setter, span](float p) { setter(Lerp(span->first, span->second, p)); });
        TweenManager::Add(t);
        return t;
    }

    /// World position.
    static std::shared_ptr<Tween> Move(Transform* t, Vector3 to, float duration, bool from = false);
    static std::shared_ptr<Tween> LocalMove(Transform* t, Vector3 to, float duration, bool from = false);
    static std::shared_ptr<Tween> Scale(Transform* t, Vector3 to, float duration, bool from = false);
    static std::shared_ptr<Tween> LocalRotate(Transform* t, Vector3 euler, float duration, bool from = false);
    static std::shared_ptr<Tween> LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode);
    /// Moves the world position along a path through `points` (the first is where it
    /// starts), sampled `resolution` times per segment, turning the object by `facing`.
    static std::shared_ptr<Tween> Path(Transform* t, std::vector<Vector3> points, float duration, PathKind kind,
                                       PathFacing facing, int resolution = 10);
    static std::shared_ptr<Tween> AnchorPos(UiRect* t, Vector2 to, float duration, bool from = false);
    static std::shared_ptr<Tween> Color(Graphic* g, engine::Color to, float duration, bool from = false);
    /// The alpha of a graphic's colour.
    static std::shared_ptr<Tween> Fade(Graphic* g, float to, float duration, bool from = false);
    /// Shakes the local position about where it stands when the shake starts: `vibrato`
    /// turns a second, each leg turned from the last by 180 degrees give or take up to
    /// `randomness` (engine random source), `strength` long, shrinking to nothing when
    /// `fadeOut`; it ends on the start position. Linear by default.
    static std::shared_ptr<Tween> ShakePosition(Transform* t, float duration, float strength = 10, int vibrato = 10,
                                                float randomness = 90, bool fadeOut = true);
    /// Types `to` out over the duration, code point by code point.
    static std::shared_ptr<Tween> TextTo(Text* text, std::string to, float duration);

private:
    static float Lerp(float a, float b, float p) { return a + (b - a) * p; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float p) { return a + (b - a) * p; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float p) { return a + (b - a) * p; }
    static engine::Color Lerp(engine::Color a, engine::Color b, float p) {
        return {Lerp(a.r, b.r, p), Lerp(a.g, b.g, p), Lerp(a.b, b.b, p), Lerp(a.a, b.a, p)};
    }
};

}  // namespace engine
