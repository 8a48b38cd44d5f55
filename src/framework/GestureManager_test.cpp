/*
 * Drives injected pans and pinches through the recognizers and records what the registered
 * handlers receive. The first test covers calls that must change nothing, the second the reports
 * from the smallest motion and the silence after unregistering.
 */
#include "framework/GestureManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Loop.h"
#include "engine/input/GestureHost.h"
#include "engine/input/InputInjection.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

using engine::GestureRecognizer;
using engine::GestureRecognizerState;
using engine::InputInjection;

namespace {

class GestureManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::Platform::Android);
    }
    GestureManager& gm() { return GestureManager::Instance(); }
};

TEST_F(GestureManagerTest, CallsBeforeOnInitOrWithNullHandlersDoNothing) {
    EXPECT_EQ(gm().PanGesture(), nullptr);
    // A real handler, so that the missing recognizer alone is what makes the next two calls do
    // nothing.
    auto handler = GestureRecognizer::StateHandler::Make([](GestureRecognizer&) {});
    gm().RegistPanGesture_Update(handler);
    gm().UnRegistScalceGesture_Update(handler);
    gm().RegistPanGesturePhase_Update({});
    gm().OnInit();
    gm().RegistPanGesture_Update({});
    gm().RegistScalceGesture_Update({});
    // Shows that neither the handler offered before `OnInit` was kept for later nor the null one
    // added.
    EXPECT_FALSE(gm().PanGesture()->StateUpdated.HasSubscribers());
    EXPECT_FALSE(gm().ScaleGesture()->StateUpdated.HasSubscribers());
}

TEST_F(GestureManagerTest, RecognizersReportFromTheFirstMotion) {
    gm().OnInit();
    EXPECT_EQ(engine::GestureHost::Instance()->Gestures().size(), 3u);
    std::vector<int> pan, phases;
    std::vector<float> scales;
    auto onPan = GestureRecognizer::StateHandler::Make([&](GestureRecognizer& g) { pan.push_back(int(g.State())); });
    auto onPhase = engine::Delegate<void(const engine::GestureTouch&)>::Make(
        [&](const engine::GestureTouch& t) { phases.push_back(int(t.phase)); });
    auto onScale = GestureRecognizer::StateHandler::Make([&](GestureRecognizer&) {
        scales.push_back(gm().ScaleGesture()->ScaleMultiplier);
    });
    gm().RegistPanGesture_Update(onPan);
    gm().RegistPanGesturePhase_Update(onPhase);
    gm().RegistScalceGesture_Update(onScale);

    // The finger moves by a single unit, from x 100 to 101, which is enough because the pan
    // threshold is 0.
    InputInjection::DrivePan(0, {100, 100}, {101, 100}, 1, 0.1);
    EXPECT_EQ(pan, (std::vector<int>{2, 8}));
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2}));

    InputInjection::DrivePinch({500, 500}, 100, 101, 1, 0.1);
    ASSERT_EQ(scales.size(), 2u);
    // The finger distance grows from 100 to 101, so the multiplier is 101 / 100 = 1.01.
    EXPECT_FLOAT_EQ(scales[0], 1.01f);

    // Removal takes the same handler objects that were registered, which is why they are kept in
    // variables.
    gm().UnRegistPanGesture_Update(onPan);
    gm().UnRegistPanGesturePhase_Update(onPhase);
    gm().UnRegistScalceGesture_Update(onScale);
    pan.clear();
    scales.clear();
    // Both motions are larger than the ones reported above, so their size cannot be the reason for
    // the silence.
    InputInjection::DrivePan(0, {100, 100}, {150, 100}, 2, 0.1);
    InputInjection::DrivePinch({500, 500}, 100, 150, 2, 0.1);
    EXPECT_TRUE(pan.empty());
    EXPECT_TRUE(scales.empty());
}

}  // namespace
