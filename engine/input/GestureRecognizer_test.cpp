/*
 * Runs pan, pinch and swipe recognizers through the loop on injected touches or mouse events and
 * checks what they report. The fixture's Add gives each recognizer a handler that copies state,
 * delta, velocity and scale at the moment of the report, since the recognizer goes on changing
 * them. Each injected event takes effect only at the next loop step, so the tests alternate
 * injecting and stepping, or use the Drive helpers, which step by themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/GestureHost.h"
#include "engine/input/InputInjection.h"
#include "engine/input/PanGestureRecognizer.h"
#include "engine/input/ScaleGestureRecognizer.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

struct Update {
    GestureRecognizerState state;
    float dx, dy, vx, vy, scale;
};

class GestureTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Makes FrameTouches read the injected touches; on any platform but Android and iOS it
        // would read the mouse instead.
        Application::SetPlatform(Platform::Android);
        host = GestureHost::Instance();
    }
    // The default threshold of 0 lets a gesture begin at the first motion, so tests that are not
    // about thresholds can use short moves.
    template <class G>
    std::shared_ptr<G> Add(float threshold = 0) {
        auto g = std::make_shared<G>();
        g->ThresholdUnits = threshold;
        g->StateUpdated.Add([this](GestureRecognizer& r) {
            float scale = 0;
            // The recorded scale stays 0 for recognizers of other kinds.
            if (auto* s = dynamic_cast<ScaleGestureRecognizer*>(&r)) scale = s->ScaleMultiplier;
            updates.push_back({r.State(), r.DeltaX, r.DeltaY, r.VelocityX, r.VelocityY, scale});
        });
        host->AddGesture(g);
        return g;
    }
    std::vector<GestureRecognizerState> States() const {
        std::vector<GestureRecognizerState> out;
        for (auto& u : updates) out.push_back(u.state);
        return out;
    }
    GestureHost* host = nullptr;
    std::vector<Update> updates;
};

using S = GestureRecognizerState;

TEST_F(GestureTest, PanReportsEachMotionAndItsVelocity) {
    auto pan = Add<PanGestureRecognizer>();
    std::vector<GestureTouchPhase> phases;
    pan->TouchUpdated.Add([&](const GestureTouch& t) { phases.push_back(t.phase); });

    // Two moves of (15, -20), over (115, 80) to (130, 60), at half a second each: the velocity is
    // 15 / 0.5 = 30 across and -20 / 0.5 = -40 down.
    InputInjection::DrivePan(0, {100, 100}, {130, 60}, 2, 0.5);

    ASSERT_EQ(States(), (std::vector<S>{S::Began, S::Executing, S::Ended}));
    EXPECT_FLOAT_EQ(updates[0].dx, 15);
    EXPECT_FLOAT_EQ(updates[0].dy, -20);
    EXPECT_FLOAT_EQ(updates[0].vx, 30);
    EXPECT_FLOAT_EQ(updates[1].vy, -40);
    EXPECT_FLOAT_EQ(updates[2].vx, 30) << "the end keeps the last motion's velocity";
    EXPECT_EQ(phases, (std::vector<GestureTouchPhase>{GestureTouchPhase::Began, GestureTouchPhase::Moved,
                                                      GestureTouchPhase::Moved, GestureTouchPhase::Ended}));
    EXPECT_EQ(pan->State(), S::Possible);
}

TEST_F(GestureTest, PanWaitsForItsThresholdAndDoesNotGlideAfterAHold) {
    Add<PanGestureRecognizer>(10);
    InputInjection::TouchBegin(0, {0, 0});
    Loop::Step(0.1);
    // 6 pixels stay under the threshold of 10; the move to 12 below passes it.
    InputInjection::TouchMove(0, {6, 0});
    Loop::Step(0.1);
    EXPECT_TRUE(updates.empty());
    InputInjection::TouchMove(0, {12, 0});
    Loop::Step(0.1);
    ASSERT_EQ(States(), (std::vector<S>{S::Began}));
    Loop::Step(0.1);  // held still
    InputInjection::TouchEnd(0);
    Loop::Step(0.1);
    ASSERT_EQ(States(), (std::vector<S>{S::Began, S::Ended}));
    // The still frame before the lift brings the velocity to 0, whereas a lift right after a
    // motion keeps that motion's velocity.
    EXPECT_EQ(updates[1].vx, 0);
}

TEST_F(GestureTest, PanEndsWhenASecondFingerJoins) {
    Add<PanGestureRecognizer>();
    InputInjection::TouchBegin(0, {0, 0});
    Loop::Step(0.1);
    InputInjection::TouchMove(0, {5, 0});
    Loop::Step(0.1);
    // Neither finger is lifted, so the Ended report can come only from the second touch joining.
    InputInjection::TouchBegin(1, {50, 0});
    Loop::Step(0.1);
    EXPECT_EQ(States(), (std::vector<S>{S::Began, S::Ended}));
}

TEST_F(GestureTest, PinchMultiplierIsNewOverOldDistance) {
    struct Case {
        float from, to;
        bool spreads;
    };
    for (Case c : {Case{100, 200, true}, Case{200, 100, false}}) {
        updates.clear();
        auto scale = Add<ScaleGestureRecognizer>();
        InputInjection::DrivePinch({500, 500}, c.from, c.to, 4, 0.1);
        // One report for each of the four moves and one for the lift.
        ASSERT_EQ(updates.size(), 5u);
        float product = 1;
        for (std::size_t i = 0; i < 4; ++i) {
            product *= updates[i].scale;
            EXPECT_EQ(updates[i].scale > 1, c.spreads);
        }
        // Each multiplier compares with the frame before, so their product is the whole change:
        // distances 100, 125, 150, 175, 200 give 1.25 * 1.2 * 1.167 * 1.143 = 2.
        EXPECT_NEAR(product, c.to / c.from, 1e-4);
        EXPECT_EQ(States().front(), S::Began);
        EXPECT_EQ(States().back(), S::Ended);
        EXPECT_EQ(updates.back().scale, 1);
        // Otherwise the first case's recognizer would also report during the second case and spoil
        // the count of five.
        host->RemoveGesture(scale.get());
    }
}

TEST_F(GestureTest, SwipeGivesTheDominantDirectionOnceTheFingerLifts) {
    auto swipe = Add<SwipeGestureRecognizer>(32);
    std::vector<SwipeGestureRecognizerDirection> seen;
    swipe->StateUpdated.Add([&](GestureRecognizer&) { seen.push_back(swipe->Direction); });
    // (100, 40) is mostly horizontal and gives Right. (-10, -200) is mostly vertical and gives
    // Down, as y grows upwards from the lower-left corner. The last drag covers 20 pixels, short
    // of the threshold of 32.
    InputInjection::DrivePan(0, {0, 0}, {100, 40}, 3, 0.1);
    InputInjection::DrivePan(0, {0, 0}, {-10, -200}, 3, 0.1);
    InputInjection::DrivePan(0, {0, 0}, {20, 0}, 3, 0.1);  // too short
    EXPECT_EQ(States(), (std::vector<S>{S::Ended, S::Ended}));
    EXPECT_EQ(seen, (std::vector<SwipeGestureRecognizerDirection>{SwipeGestureRecognizerDirection::Right,
                                                                  SwipeGestureRecognizerDirection::Down}));
}

TEST_F(GestureTest, ResetDropsTheGestureInProgressSilently) {
    auto pan = Add<PanGestureRecognizer>();
    InputInjection::TouchBegin(0, {0, 0});
    Loop::Step(0.1);
    InputInjection::TouchMove(0, {5, 0});
    Loop::Step(0.1);
    // The finger is still down here. Neither the reset nor the later lift may add a report, so
    // Began stays the only one.
    pan->Reset();
    EXPECT_EQ(pan->State(), S::Possible);
    InputInjection::TouchEnd(0);
    Loop::Step(0.1);
    EXPECT_EQ(States(), (std::vector<S>{S::Began}));
}

TEST_F(GestureTest, RemovedHandlerIsNotCalled) {
    auto pan = std::make_shared<PanGestureRecognizer>();
    pan->ThresholdUnits = 0;
    int calls = 0;
    // The handler is kept in a variable so that the same one can be handed to Remove later.
    auto handler = GestureRecognizer::StateHandler::Make([&](GestureRecognizer&) { ++calls; });
    pan->StateUpdated.Add(handler);
    host->AddGesture(pan);
    host->AddGesture(pan);
    InputInjection::DrivePan(0, {0, 0}, {10, 0}, 1, 0.1);
    EXPECT_EQ(calls, 2) << "began and ended, once each: a gesture added twice runs once";
    pan->StateUpdated.Remove(handler);
    InputInjection::DrivePan(0, {0, 0}, {10, 0}, 1, 0.1);
    EXPECT_EQ(calls, 2);
}

TEST_F(GestureTest, MouseDrivesTheRecognizersOffTouchDevices) {
    Application::SetPlatform(Platform::Windows);
    Add<PanGestureRecognizer>();
    InputInjection::MousePosition({10, 10});
    InputInjection::MouseButton(0, true);
    // The press gives a touch with no travel at (10, 10). The next step moves it to (14, 13),
    // which is the delta of (4, 3) checked below.
    Loop::Step(0.1);
    InputInjection::MousePosition({14, 13});
    Loop::Step(0.1);
    InputInjection::MouseButton(0, false);
    Loop::Step(0.1);
    ASSERT_EQ(States(), (std::vector<S>{S::Began, S::Ended}));
    EXPECT_FLOAT_EQ(updates[0].dx, 4);
    EXPECT_FLOAT_EQ(updates[0].dy, 3);
}

TEST_F(GestureTest, HostIsFoundOrMadeOnceAndSurvivesSceneLoads) {
    EXPECT_EQ(GestureHost::Instance(), host);
    EXPECT_EQ(host->gameObject()->scene(), World::Get().dontDestroyScene());

    // After the reset, a host placed on an object of another name must be the one found: Instance
    // searches by component type, not by object name.
    engine::Reset();
    SceneObject* own = SceneObject::Create("MyHost");
    auto* placed = own->AddComponent<GestureHost>();
    EXPECT_EQ(GestureHost::Instance(), placed);
}

TEST_F(GestureTest, DisabledHostFeedsNothing) {
    Add<PanGestureRecognizer>();
    // ProcessAll passes over a host that is not running, so its recognizers never see the drag.
    host->SetEnabled(false);
    InputInjection::DrivePan(0, {0, 0}, {10, 0}, 2, 0.1);
    EXPECT_TRUE(updates.empty());
}

}  // namespace
}  // namespace engine
