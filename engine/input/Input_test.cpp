/*
 * These tests inject device events, advance the loop one frame at a time and read the result back
 * through `Input`. An injected event is pending until `Loop::Step` reaches the input phase, so the
 * order inject, step, check matters in each test. State carries over between steps of a test:
 * touches stay down, a held-back release arrives a frame later, and one-frame readings such as a
 * button's down edge have to be checked before the next step.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/input/InputInjection.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class InputTest : public testing::EngineTest {};

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
    InputInjection::TouchBegin(3, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0) << "injection waits for the input phase";
    Loop::Step(0.1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Loop::Step(0.1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    InputInjection::TouchMove(3, {15, 20});
    // Two moves in one frame leave one `Moved` touch at the last position.
    InputInjection::TouchMove(3, {18, 24});
    Loop::Step(0.1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(18, 24));
    // The delta runs from the previous frame's position, not from the previous event: (18, 24) -
    // (10, 20) = (8, 4), where the last move alone would give (3, 4).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 4));

    InputInjection::TouchEnd(3);
    Loop::Step(0.1);
    ASSERT_EQ(Input::touchCount(), 1) << "an ended touch is visible for one frame";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An end without a position keeps the last moved one.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(18, 24));
    Loop::Step(0.1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, EndInjectedWithTheBeginWaitsOneFrame) {
    InputInjection::TouchBegin(0, {1, 1});
    InputInjection::TouchEnd(0, {4, 5});
    InputInjection::TouchBegin(1, {9, 9});
    // A cancel is held back like an end, so finger 1 also shows its `Began` frame first.
    InputInjection::TouchCancel(1);
    Loop::Step(0.1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Loop::Step(0.1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(4, 5));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    // Two touches exist here, so index 5 lies past the end of the list.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives a default touch";
}

TEST_F(InputTest, EventsForFingersNotDownAreDroppedWithAWarning) {
    InputInjection::TouchMove(7, {1, 1});
    InputInjection::TouchBegin(2, {0, 0});
    // The second begin must neither add a touch nor move the first: the position below stays (0,
    // 0), not (5, 5).
    InputInjection::TouchBegin(2, {5, 5});
    Loop::Step(0.1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 0));
    EXPECT_TRUE(Logged("finger 7 is not down"));
    EXPECT_TRUE(Logged("finger 2 is already down"));
}

TEST_F(InputTest, MouseButtonsWheelAndKeysLastTheirFrame) {
    InputInjection::MousePosition({30, 40});
    InputInjection::MouseButton(0, true);
    InputInjection::MouseButton(0, false);  // a click within one frame still shows its down frame
    InputInjection::MouseWheel(0.5f);
    InputInjection::KeyPress(KeyCode::Escape);
    Loop::Step(0.1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.5f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::C));

    // The release injected with the press arrives in this frame, while the wheel and the key fall
    // back without any further event.
    Loop::Step(0.1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

    Loop::Step(0.1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // A button that had no events reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, UnknownAxisReadsZeroAndLogs) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_TRUE(Logged("Input axis Horizontal is not set up"));
}

TEST_F(InputTest, ResetDropsTouchesAndPendingEvents) {
    InputInjection::TouchBegin(0, {1, 1});
    Loop::Step(0.1);
    // The move is still pending at the reset, so the reset meets both a touch that is down and an
    // event waiting for the next input phase.
    InputInjection::TouchMove(0, {2, 2});
    engine::Reset();
    Loop::Step(0.1);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
