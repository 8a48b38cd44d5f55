/*
 * Exercises the easing functions directly and the tweens through the engine loop. A test builds a
 * tween with Tweens, or with a TweenAnimation component, advances time with Loop::Step, then reads
 * the target, the callbacks and the TweenManager. The manager's list is static and shared, so
 * tests that look at Live or the death count depend on what else is running. Callbacks capture
 * test locals by reference, so a tween must end or be killed before those locals go away.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/TweenAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Easing.h"
#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class TweenTest : public testing::EngineTest {};

// The ends are compared exactly, since a tween must land on its target. This matters for InExpo,
// whose plain formula 2^(10(t - 1)) gives about 0.001 at 0 instead of 0. At a half the same
// formula gives 2^-5 = 0.03125. OutBack passes 1 on its way, so a value above 1 is expected there.
TEST(EasingTable, ExactAtTheEndsAndGolden) {
    struct Case {
        Ease ease;
        float half;
        float quarter;
    } cases[] = {{Ease::Linear, 0.5f, 0.25f},          {Ease::OutQuad, 0.75f, 0.4375f},
                 {Ease::OutBack, 1.0876975f, 0.8174097f}, {Ease::InExpo, 0.03125f, 0.0055243f},
                 {Ease::InQuad, 0.25f, 0.0625f},          {Ease::InOutCirc, 0.5f, 0.0669873f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Easing::Evaluate(c.ease, 0), 0);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1), 1);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5) << static_cast<int>(c.ease);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.quarter, 1e-5) << static_cast<int>(c.ease);
    }
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutCirc, 0.75f), 1 - 0.0669873f, 1e-5) << "the second half mirrors the first";
}

// The first two steps add up to 1.0 s, which is 0.5 s past the delay: halfway from 2 to 10 is 6.
// Had the start been read at creation, x would be 5. The last step overshoots the end by 0.2 s and
// must still stop at 10.
TEST_F(TweenTest, MovesAfterItsDelayAndLandsExactly) {
    SceneObject* o = SceneObject::Create("o");
    int completes = 0, updates = 0;
    auto t = Tweens::Move(o->transform(), {10, 0, 0}, 1.0f);
    t->SetDelay(0.5f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    o->transform()->SetPosition({2, 0, 0});  // the start is read when the tween starts
    Loop::Step(0.4);                          // inside the delay
    EXPECT_EQ(o->transform()->position().x, 2);
    EXPECT_EQ(updates, 0);
    Loop::Step(0.6);
    EXPECT_FLOAT_EQ(o->transform()->position().x, 6);
    Loop::Step(0.7);
    EXPECT_EQ(o->transform()->position().x, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive()) << "not kept after its end";
}

// Ten turns a second for 0.2 s make two legs: out to a point at the full strength of 10 and back
// to the start. The offset therefore peaks near the middle of the shake and has dropped to about 1
// shortly before the end.
TEST_F(TweenTest, ShakeStaysWithinItsFadingStrengthAndEndsWhereItStarted) {
    auto run = [](std::uint32_t seed) {
        // Seeding must come before the first step, because the way points are drawn when the shake
        // starts.
        Random::InitState(seed);
        SceneObject* o = SceneObject::Create("o");
        o->transform()->SetLocalPosition({5, 5, 0});
        bool done = false;
        Tweens::ShakePosition(o->transform(), 0.2f, 10, 10, 90)->OnComplete([&] { done = true; });
        Loop::Step(0.01);
        std::vector<float> offsets;
        for (int i = 0; i < 20 && !done; ++i) {
            Loop::Step(0.01);
            const Vector3 p = o->transform()->localPosition();
            offsets.push_back(std::hypot(p.x - 5, p.y - 5));
            EXPECT_EQ(p.z, 0);
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(o->transform()->localPosition(), (Vector3{5, 5, 0}));
        return offsets;
    };
    const std::vector<float> a = run(7);
    // Stops the test here if too few offsets were recorded, which also keeps the `a.size() - 2`
    // index below valid.
    ASSERT_GE(a.size(), 10u);
    EXPECT_GT(*std::max_element(a.begin(), a.end()), 3) << "it moves";
    // The small margin over the strength of 10 allows for float rounding.
    for (float d : a) EXPECT_LE(d, 10.001f);
    EXPECT_LT(a[a.size() - 2], 5) << "fading out towards the end";
    EXPECT_EQ(run(7), a) << "drawn from the seeded engine source";
    EXPECT_NE(run(8), a);
}

// With the time scale at 0 the scaled move gets no time at all and stays playing at its start,
// while the fade, switched to unscaled time by SetUpdate(true), runs through its full second.
TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    SceneObject* o = SceneObject::Create("o");
    auto scaled = Tweens::LocalMove(o->transform(), {1, 0, 0}, 1.0f);
    auto* img = SceneObject::Create("i")->AddComponent<Image>();
    auto fade = Tweens::Fade(img, 0, 1.0f);
    fade->SetUpdate(true);
    Time::SetTimeScale(0);
    Loop::Step(0.1);
    Loop::Step(1.0);
    EXPECT_EQ(o->transform()->localPosition().x, 0);
    EXPECT_EQ(img->color().a, 0);
    EXPECT_TRUE(scaled->IsPlaying());
}

// The tween's callbacks hold a raw pointer to the transform, so the manager has to drop the tween
// before applying it to a destroyed target. Such an end counts as a death, not as a completion, so
// OnComplete must stay silent.
TEST_F(TweenTest, DeadTargetKillsSilently) {
    SceneObject* o = SceneObject::Create("o");
    bool completed = false;
    Tweens::Scale(o->transform(), {2, 2, 2}, 1.0f)->OnComplete([&] { completed = true; });
    Loop::Step(0.1);
    Destroy(o);
    Loop::Step(0.1);
    Loop::Step(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::KilledByTargetDeath(), 1);
    EXPECT_TRUE(TweenManager::Live().empty());
}

// Pausing "open" holds a at 2, halfway to 4, while b keeps running. Complete then jumps a to 4
// although it is paused, and Rewind takes it back to 0 and leaves it stopped. Restart replays from
// the recorded start of 0, so a quarter of a second gives 1.
TEST_F(TweenTest, ControlByIdAndRestartKeepsTheStart) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    auto ta = Tweens::LocalMove(a->transform(), {4, 0, 0}, 1.0f);
    ta->SetId("open").SetKeepAfterEnd(true).SetEase(Ease::Linear);
    auto tb = Tweens::LocalMove(b->transform(), {4, 0, 0}, 1.0f);
    tb->SetId("close");
    Loop::Step(0.5);
    EXPECT_EQ(TweenManager::Pause("open"), 1);
    Loop::Step(0.5);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 2);
    EXPECT_EQ(TweenManager::Complete("open"), 1);
    EXPECT_EQ(a->transform()->localPosition().x, 4);
    EXPECT_TRUE(ta->IsActive()) << "kept after its end, it survives it";
    TweenManager::Rewind("open");
    EXPECT_EQ(a->transform()->localPosition().x, 0);
    EXPECT_FALSE(ta->IsPlaying());
    ta->Restart();
    Loop::Step(0.25);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 1);
    // b has had its full second by now and stands at 4; killing with completion must leave it
    // there.
    tb->Kill(true);
    EXPECT_EQ(b->transform()->localPosition().x, 4);
}

// Half of 0.6 s shows half of the six dots. TextTo rounds to the nearest count, so a progress
// slightly under 0.5 still gives three.
TEST_F(TweenTest, TextTweenTypesItOut) {
    auto* text = SceneObject::Create("t")->AddComponent<Text>();
    Tweens::TextTo(text, "......", 0.6f)->SetEase(Ease::Linear);
    Loop::Step(0.3);
    EXPECT_EQ(text->text(), "...");
    Loop::Step(0.3);
    EXPECT_EQ(text->text(), "......");
}

// The object is inactive and autoPlay is off, so nothing makes a tween until RestartById gets the
// component's own id; the other id must not create one. With autoKill off the tween outlives its
// end, and Restart puts the scale back to the recorded start at once, without a loop step.
TEST_F(TweenTest, ComponentMakesItsTweenAtFirstPlayAndRestartsById) {
    SceneObject* o = SceneObject::Create("o");
    o->SetActive(false);
    auto* anim = o->AddComponent<TweenAnimation>();
    anim->animationType = TweenKind::Scale;
    anim->endValueV3 = {2, 2, 2};
    anim->id = "open";
    anim->duration = 0.5f;
    anim->autoKill = false;
    anim->autoPlay = false;
    anim->RestartById("close");
    EXPECT_TRUE(TweenManager::Live().empty());
    anim->RestartById("open");
    Loop::Step(0.1);
    Loop::Step(1);
    EXPECT_EQ(o->transform()->localScale(), Vector3(2, 2, 2));
    anim->Restart();
    EXPECT_EQ(o->transform()->localScale(), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The callback runs during the frame that ends the first tween, and the new one must not use up
// any of that frame's 0.2 s. It starts in the next frame from x = 1, where the first one landed,
// so half of the way to 5 is 3.
TEST_F(TweenTest, TweensMadeInsideAFrameStartInTheNext) {
    SceneObject* o = SceneObject::Create("o");
    std::shared_ptr<Tween> made;
    Tweens::LocalMove(o->transform(), {1, 0, 0}, 0.1f)->OnComplete([&] {
        made = Tweens::LocalMove(o->transform(), {5, 0, 0}, 1.0f);
        made->SetEase(Ease::Linear);
    });
    Loop::Step(0.2);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->elapsed(), 0);
    Loop::Step(0.5);
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Samples each case at 1.5 s and at 3.5 s. Yoyo with two rounds runs 0 to 10 and back, so it
// passes 5 on the way down and ends at 0. Minus one loops without end and so must not complete. A
// single round is over by the first check and rests at 10.
TEST_F(TweenTest, LoopsRestartOrSwingBackAndCompleteOnlyAfterTheLastRound) {
    struct Case {
        int loops;
        LoopType type;
        float atOneAndAHalf;  // x after 1.5 rounds of 1 s
        bool completes;       // by 3.5 s
        float atEnd;
    };
    const Case cases[] = {{3, LoopType::Restart, 5, true, 10}, {2, LoopType::Yoyo, 5, true, 0},
                          {-1, LoopType::Yoyo, 5, false, 5}, {1, LoopType::Restart, 10, true, 10}};
    for (const Case& c : cases) {
        SceneObject* o = SceneObject::Create("o");
        int completes = 0;
        Tweens::Move(o->transform(), {10, 0, 0}, 1.0f)
            ->SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completes; });
        for (int i = 0; i < 15; ++i) Loop::Step(0.1);
        EXPECT_NEAR(o->transform()->position().x, c.atOneAndAHalf, 1e-3) << c.loops;
        for (int i = 0; i < 20; ++i) Loop::Step(0.1);
        EXPECT_EQ(completes, c.completes ? 1 : 0) << c.loops;
        // The endless case has no final position, so its atEnd value is not compared.
        if (c.completes) {
            EXPECT_NEAR(o->transform()->position().x, c.atEnd, 1e-3) << c.loops;
        }
        // The endless tween would otherwise run on into the next case, with a callback that refers
        // to a `completes` that no longer exists.
        TweenManager::KillAll();
    }
}

}  // namespace
}  // namespace engine
