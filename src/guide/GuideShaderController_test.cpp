/*
 * Runs the controller over a target screen with the time scale at zero, stepping the loop until
 * the hole arrives. The cases cover both hole shapes, a target withdrawn mid-shrink and the hand;
 * they compare slider and vector values on the material, the mask's enabled state, the input
 * switch and which object a tap hits. They read the controller's public fields directly, so
 * renaming or retyping those breaks the tests.
 */
#include "guide/GuideShaderController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UIRaycast.h"
#include "guide/EventPenetrate.h"
#include "guide/GuideDataModel.h"
#include "guide/GuideTestKit.h"
#include "ui/core/UIMaskManager.h"

namespace {

using guidetest::GuideScreensTest;

/// The hole mask over the target screen's "Btn" (200 × 100 at (0, -300) from the centre
/// of a 1080 × 1920 screen), run over a paused game.
class GuideShaderControllerTest : public GuideScreensTest {
protected:
    void SetUp() override {
        GuideScreensTest::SetUp();
        ShowTargets();
        target = TargetNode("Btn")->GetComponent<engine::Image>();
        Ctl().Install();
        // A shrink that used scaled time would never arrive here.
        engine::Time::SetTimeScale(0);
    }
    static GuideShaderController& Ctl() { return *GuideShaderController::Instance(); }
    static engine::Material& Mat() { return *Ctl()._material.get(); }
    static float Slider() { return Mat().GetFloat("_Slider"); }
    /// Frames of 1/30 s until the hole arrives; the frames taken.
    static int Shrink() {
        int frames = 0;
        // The cap of 300 frames, ten seconds, turns a hole that does not arrive into a failed
        // check instead of an endless loop.
        while (Ctl()._isFocusing && frames < 300) {
            engine::Loop::Step(1.0 / 30);
            ++frames;
        }
        return frames;
    }
    static engine::SceneObject* HitAt(engine::Vector2 p) { return engine::UIRaycast::Hit(p); }
    engine::Image* target = nullptr;
};

TEST_F(GuideShaderControllerTest, ACircleShrinksFromTheFarthestCornerOntoHalfTheDiagonalOnRealTime) {
    ASSERT_NE(Ctl()._material.get(), nullptr) << "the circle material loads";
    ASSERT_NE(Ctl()._parentBG.get(), nullptr);
    EXPECT_FALSE(Ctl()._parentBG->enabled()) << "idle until a target comes";
    int focused = 0;
    GuideDataModel::Instance().FocusTargetDoneEvent = [&] { ++focused; };
    Ctl().ChangeTarget(target, nullptr);

    // The target centre sits 300 below the middle, so the far corners are 540 across and 960 + 300
    // = 1260 up, about 1370.8 away.
    const float farthest = std::sqrt(540.0f * 540.0f + 1260.0f * 1260.0f);
    EXPECT_NEAR(Ctl()._currentRadius, farthest, 0.01f);
    EXPECT_FLOAT_EQ(Slider(), Ctl()._currentRadius);
    EXPECT_EQ(Mat().GetVector("_Center"), engine::Vector4(0, -300, 0, 0));
    EXPECT_EQ(Mat().GetVector("_WH"), engine::Vector4(200, 100, 0, 0));
    EXPECT_FALSE(InputControlManager::Instance()->IsEnable());
    // Screen point (540, 660) is the target's centre: the middle at (540, 960), less 300.
    EXPECT_EQ(HitAt({540, 660}), Ctl()._parentBG->gameObject()) << "the mask takes every tap while it shrinks";

    const int frames = Shrink();
    EXPECT_LT(frames, 300) << "arrives although the game's time stands still";
    const float half = std::sqrt(200.0f * 200.0f + 100.0f * 100.0f) / 2;
    EXPECT_FLOAT_EQ(Slider(), half);
    EXPECT_FLOAT_EQ(Ctl()._radius, half);
    EXPECT_EQ(focused, 1);
    EXPECT_TRUE(InputControlManager::Instance()->IsEnable());
    EXPECT_EQ(HitAt({540, 660}), target->gameObject()) << "a tap inside the target reaches it";
    EXPECT_EQ(HitAt({100, 100}), Ctl()._parentBG->gameObject()) << "outside the mask still takes it";
}

TEST_F(GuideShaderControllerTest, ARectangleGoesFromTenToExactlyOneAndTheTapEndsTheStep) {
    Ctl().SetSType(NuvoShaderType::Rect);
    EXPECT_EQ(Ctl()._material.get(), Ctl()._rectMat.get());
    int done = 0;
    Ctl().ChangeTarget(target, [&] { ++done; });
    EXPECT_FLOAT_EQ(Slider(), 10);
    Shrink();
    // Exact equality holds because the last frame sets the radius itself, not a damped value near
    // it.
    EXPECT_EQ(Slider(), 1.0f);

    // Pressing the button runs the click listener, which takes the mask down, zeroes the material
    // and then calls the callback.
    target->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Ctl()._parentBG->enabled());
    EXPECT_EQ(Slider(), 0);
    EXPECT_EQ(Mat().GetVector("_Center"), engine::Vector4::zero());
    target->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(done, 1) << "the controller let go of the button";
}

TEST_F(GuideShaderControllerTest, NoTargetMidShrinkStopsItAndClearsTheMaterial) {
    Ctl().ChangeTarget(target, nullptr);
    // One frame is too short to arrive, so the next call interrupts a shrink in progress.
    engine::Loop::Step(1.0 / 30);
    ASSERT_TRUE(Ctl()._isFocusing);
    Ctl().ChangeTarget(nullptr, nullptr);
    EXPECT_FALSE(Ctl()._isFocusing);
    EXPECT_EQ(Slider(), 0);
    EXPECT_EQ(Mat().GetVector("_WH"), engine::Vector4::zero());
    EXPECT_FALSE(Ctl()._parentBG->enabled());
    EXPECT_EQ(Ctl()._ev->target.get(), nullptr);
}

TEST_F(GuideShaderControllerTest, TheHandPulsesOnceHowEverOftenItIsShownAndHidingTwiceDoesNothing) {
    engine::Image* hand = Ctl()._hand.get();
    ASSERT_NE(hand, nullptr) << "the root's pop-up layer carries the hand";
    EXPECT_FALSE(Ctl()._isShowHand) << "hidden by the install";
    // Counts endless tweens on the hand's transform, which leaves out the fades because they have
    // no negative loop count.
    auto pulses = [hand] {
        int n = 0;
        for (const auto& t : engine::TweenManager::Live())
            if (t->targetId() == hand->transform()->GetInstanceID() && t->loops() < 0) ++n;
        return n;
    };
    Ctl().ShowHand(target->transform());
    Ctl().ShowHand(target->transform());
    EXPECT_EQ(pulses(), 1);
    EXPECT_TRUE(hand->enabled());
    const engine::Vector3 at = target->transform()->position() + engine::Vector3{0.5f, 0, 0};
    EXPECT_EQ(hand->transform()->position(), at);
    // The fade-in starts from the frame after the quick fade-out ends.
    for (int i = 0; i < 30; ++i) engine::Loop::Step(1.0 / 30);
    // Thirty frames make one second, more than the 0.01 and 0.4 second fades together.
    EXPECT_FLOAT_EQ(hand->color().a, 1) << "faded in on real time";

    Ctl().HideHand();
    EXPECT_EQ(pulses(), 0);
    EXPECT_FALSE(hand->enabled());
    // A repeated hide must not start another fade, which the number of live tweens would show.
    const std::size_t live = engine::TweenManager::Live().size();
    Ctl().HideHand();
    EXPECT_EQ(engine::TweenManager::Live().size(), live);
}

}  // namespace
