/*
 * Calls the relay's handlers directly, first with no subscriber and then with one on each delegate
 * that records a letter, to check which delegate each handler raises.
 */
#include "ui/core/TouchEventHandler.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace {

class TouchEventHandlerTest : public engine::testing::EngineTest {};

TEST_F(TouchEventHandlerTest, EachNotificationRaisesItsOwnCallbackAndNoneNeedsASubscriber) {
    auto* relay = engine::SceneObject::Create("Button")->AddComponent<TouchEventHandler>();
    engine::PointerEvent e;
    // Nothing subscribed: nothing happens.
    relay->OnPointerDown(e);
    relay->OnPointerUp(e);
    relay->OnDragStarted(e);
    relay->OnDrag(e);
    relay->OnDragEnded(e);
    relay->OnPointerClick(e);

    std::string seen;
    // `seen` is captured by reference and `c` by value, so each subscriber keeps its own letter
    // after `mark` has returned.
    auto mark = [&](char c) { return [&seen, c](engine::PointerEvent&) { seen += c; }; };
    relay->OnTouchBegin.Add(mark('b'));
    relay->OnTouchEnd.Add(mark('e'));
    relay->OnDragBegin.Add(mark('s'));
    relay->OnDragMove.Add(mark('m'));
    relay->OnDragEnd.Add(mark('f'));
    auto click = relay->OnClick.Add([&] { seen += 'c'; });
    relay->OnPointerDown(e);
    relay->OnDragStarted(e);
    relay->OnDrag(e);
    relay->OnDragEnded(e);
    relay->OnPointerUp(e);
    relay->OnPointerClick(e);
    // With the subscriber removed the last click adds nothing, so the expected string holds a
    // single 'c'.
    relay->OnClick.Remove(click);
    relay->OnPointerClick(e);
    EXPECT_EQ(seen, "bsmfec");
}

}  // namespace
