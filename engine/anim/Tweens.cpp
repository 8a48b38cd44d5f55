/*
 * Builds the ready-made tweens. Each factory wraps its target in a Tween made of a duration, a
 * callback run at the start and one that applies a progress value, hands it to TweenManager and
 * returns it for further setup. Plain properties go through the To template with a getter and a
 * setter; rotation modes, paths, shakes and typed text build the Tween themselves because they
 * need more than a blend of two values. State found at the start sits behind a shared pointer that
 * both callbacks hold, while targets are captured as raw pointers.
 */
#include "engine/anim/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"

namespace engine {

std::shared_ptr<Tween> Tweens::Move(Transform* t, Vector3 to, float duration, bool from) {
    return To<Vector3>(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration, from);
}

std::shared_ptr<Tween> Tweens::LocalMove(Transform* t, Vector3 to, float duration, bool from) {
    return To<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration, from);
}

std::shared_ptr<Tween> Tweens::Scale(Transform* t, Vector3 to, float duration, bool from) {
    return To<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration, from);
}

// Blends each Euler angle as a number, so from 10 to 350 it turns through 180 instead of taking
// the short way. RotateMode is a scoped enum and does not convert to bool, so the two overloads
// cannot be mixed up.
std::shared_ptr<Tween> Tweens::LocalRotate(Transform* t, Vector3 euler, float duration, bool from) {
    return To<Vector3>(
        t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, euler, duration,
        from);
}

std::shared_ptr<Tween> Tweens::LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    // Keeps the start both as a quaternion and as angles: FullAngles needs the angles, the other
    // modes the quaternion.
    auto start = std::make_shared<std::pair<Quaternion, Vector3>>();
    auto tween = std::make_shared<Tween>(
        t, duration, [t, start] { *start = {t->localRotation(), t->localEulerAngles()}; },
        [t, start, euler, mode](float p) {
            switch (mode) {
                case RotateMode::Shortest:
                    // As quaternions, angles lose their whole turns: a target of 360 about one
                    // axis is the same as 0. FullAngles below keeps them, so 0 to 720 is at 360
                    // halfway.
                    t->SetLocalRotation(Quaternion::Slerp(start->first, Quaternion::Euler(euler), p));
                    break;
                case RotateMode::FullAngles:
                    t->SetLocalEulerAngles(Lerp(start->second, euler, p));
                    break;
                case RotateMode::AddParentAxes:
                    // Multiplying on the left turns about the parent's axes; on the right, as in
                    // the next case, about the object's own. Both build on the recorded start
                    // instead of the current rotation, so frames do not add up.
                    t->SetLocalRotation(Quaternion::Euler(euler * p) * start->first);
                    break;
                case RotateMode::AddLocalAxes:
                    t->SetLocalRotation(start->first * Quaternion::Euler(euler * p));
                    break;
            }
        });
    TweenManager::Add(tween);
    return tween;
}

std::shared_ptr<Tween> Tweens::Path(Transform* t, std::vector<Vector3> points, float duration, PathKind kind,
                                    PathFacing facing, int resolution) {
    auto path = std::make_shared<TweenPath>(std::move(points), kind, resolution);
    // The start callback is empty because the points alone decide the position: the object jumps
    // to the first point wherever it stood. With no points it is placed at the origin.
    auto tween = std::make_shared<Tween>(t, duration, [] {}, [t, path, facing](float p) {
        t->SetPosition(path->At(p));
        Quaternion turn;
        // When Facing finds nothing to turn towards, the object keeps the rotation it has.
        if (TweenPath::Facing(facing, path->Tangent(p), turn)) t->SetRotation(turn);
    });
    TweenManager::Add(tween);
    return tween;
}

std::shared_ptr<Tween> Tweens::AnchorPos(UiRect* t, Vector2 to, float duration, bool from) {
    return To<Vector2>(
        t, [t] { return t->anchorPosition(); }, [t](Vector2 v) { t->SetAnchorPosition(v); }, to, duration, from);
}

// The type needs its namespace here, since inside Tweens the plain name Color means this method.
std::shared_ptr<Tween> Tweens::Color(Graphic* g, engine::Color to, float duration, bool from) {
    return To<engine::Color>(
        g, [g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, to, duration, from);
}

std::shared_ptr<Tween> Tweens::Fade(Graphic* g, float to, float duration, bool from) {
    return To<float>(
        g, [g] { return g->color().a; },
        [g](float a) {
            // Takes the colour afresh on each update and replaces just the alpha, so a change of
            // red, green or blue made meanwhile is kept.
            engine::Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        to, duration, from);
}

std::shared_ptr<Tween> Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato,
                                             float randomness, bool fadeOut) {
    // A single leg would run from the start to the start and show no movement, hence at least two.
    // Ten turns a second for 0.5 s give five.
    const int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    // The way points are drawn when the shake starts, so a delayed shake sees where the
    // object stands by then; the last one is the start itself.
    auto points = std::make_shared<std::vector<Vector3>>();
    auto tween = std::make_shared<Tween>(
        t, duration,
        [t, points, legs, strength, randomness, fadeOut] {
            const Vector3 start = t->localPosition();
            // Assigning rather than appending throws away way points left from an earlier start.
            points->assign(1, start);
            float angle = Random::Range(0.0f, 360.0f);
            for (int i = 1; i < legs; ++i) {
                // With five legs and strength 10 the four way points lie 10, 8, 6 and 4 away from
                // the start.
                const float length = fadeOut ? strength * (1 - static_cast<float>(i - 1) / static_cast<float>(legs)) : strength;
                const float rad = angle * 3.14159265f / 180;
                points->push_back(start + Vector3{std::cos(rad) * length, std::sin(rad) * length, 0});
                angle += 180 + Random::Range(-randomness, randomness);
            }
            // This makes legs + 1 points, so leg + 1 is a valid index for each leg below.
            points->push_back(start);
        },
        [t, points, legs](float p) {
            if (points->size() < 2) return;
            const float at = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(legs);
            // At progress 1, `at` equals legs; the limit keeps the last leg, whose far end is the
            // start position. With five legs, progress 0.5 gives 2.5: halfway along leg 2.
            const int leg = std::min(legs - 1, static_cast<int>(at));
            const Vector3 a = (*points)[static_cast<std::size_t>(leg)];
            const Vector3 b = (*points)[static_cast<std::size_t>(leg + 1)];
            t->SetLocalPosition(a + (b - a) * (at - static_cast<float>(leg)));
        });
    tween->SetEase(Ease::Linear);
    TweenManager::Add(tween);
    return tween;
}

namespace {

/// The first `n` code points of a UTF-8 text.
std::string Prefix(const std::string& s, std::size_t n) {
    // Walks by the length each lead byte announces, so a character is never cut in two. The final
    // min covers a text that breaks off inside a character.
    std::size_t i = 0;
    for (; i < s.size() && n > 0; --n) {
        const auto c = static_cast<unsigned char>(s[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    return s.substr(0, std::min(i, s.size()));
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::shared_ptr<Tween> Tweens::TextTo(Text* text, std::string to, float duration) {
    // Has to be counted before `to` is moved into the callback.
    const std::size_t count = CodePoints(to);
    auto t = std::make_shared<Tween>(
        text, duration, [] {},
        [text, to = std::move(to), count](float p) {
            // Adding 0.5 rounds to the nearest count: of six characters, the first shows from
            // progress 1/12 and the last from 11/12.
            text->SetText(Prefix(to, static_cast<std::size_t>(p * static_cast<float>(count) + 0.5f)));
        });
    TweenManager::Add(t);
    return t;
}

}  // namespace engine
