/*
 * Injects touches, mouse input and keys into the engine, advances the loop in fixed steps and
 * checks what the input manager raised. The fixture's handlers turn each callback into a line of
 * `log`, so comparing the whole log checks both which events came and their order. A raycaster
 * made of plain rectangles decides which points hit a UI object. Injected input takes effect at
 * the next `Loop::Step`, so a test injects, steps and only then looks. The base fixture reads
 * touches; derived fixtures switch the platform afterwards to run on the mouse.
 */
#include "framework/InputControlManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjection.h"
#include "engine/math/Rect.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIPointerInput.h"
#include "framework/FrameworkConfig.h"

using engine::InputInjection;
using engine::Loop;
using engine::Vector2;

namespace {

// Counts as UI without any `AddUILayer` call, unlike layer 9, which a later test has to add first.
constexpr int kUILayer = 5;

// Zooms and turns are kept as numbers beside `log`, so they can be compared with a float tolerance
// and so that an empty `log` still proves that no single-touch event came.
class InputControlManagerTest : public engine::testing::EngineTest {
protected:
    // Android makes the manager read touches. Fixtures that need the mouse set their platform
    // after this has run, or it would be overwritten here.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::Platform::Android);
        uiObject = engine::SceneObject::Create("Button");
        uiObject->SetLayer(kUILayer);
        // The lower-left 100 x 100 pixels are UI.
        engine::EventSystem::SetRaycaster([this](Vector2 p) {
            // The last two Rect arguments are a width and a height. A null result means that the
            // point hits nothing, which is not the same as hitting an object that is not UI.
            return engine::Rect(0, 0, 100, 100).Contains(p) ? uiObject : nullptr;
        });
    }

    // Recording starts after `Install`, so whatever `Install` itself subscribes to a callback runs
    // before the recorder. The expected order "release" then "ended" depends on this.
    InputControlManager* Installed() {
        auto* m = InputControlManager::Instance();
        m->Install();
        Record(m);
        return m;
    }
    void Record(InputControlManager* m) {
        // The returned handler copies `what`, a pointer to a string literal, so it stays valid
        // after Record returns. It also keeps `this`, so it must not run once the fixture is gone.
        auto at = [this](const char* what) {
            return [this, what](Vector2 p) { log.push_back(std::string(what) + Pos(p)); };
        };
        m->TouchBeganCallback.Add(at("began"));
        m->TouchMoveCallback.Add(at("moved"));
        m->TouchStationaryCallback.Add(at("still"));
        m->TouchEndCallback.Add(at("ended"));
        m->EscapeCallBack.Add([this] { log.push_back("escape"); });
        m->IsTouchedOnUICallBack.Add([this](bool on) { log.push_back(on ? "onUI" : "offUI"); });
        m->IsTouchedContinuePressCallBack.Add([this](bool on) { log.push_back(on ? "press" : "release"); });
        m->FingerZoomCallback.Add([this](float v) { zooms.push_back(v); });
        m->FingerRotateCallBack.Add([this](float v) { rotations.push_back(v); });
    }
    // Coordinates are cut to whole numbers, so (200.5, 200.5) is logged as "(200,200)" and a move
    // of less than a pixel may not show.
    static std::string Pos(Vector2 p) { return "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")"; }
    /// The first frame's log entries for a touch tapped from `from` to `to`.
    TouchDirection Swipe(Vector2 from, Vector2 to) {
        // No move is injected: the lift alone brings the new position, so the direction must come
        // from where the touch began and where it ended.
        InputInjection::TouchBegin(0, from);
        Loop::Step(0.1);
        InputInjection::TouchEnd(0, to);
        Loop::Step(0.1);
        // Read before the last step, because the result holds only for the frame of the lift. That
        // further step clears it, so several swipes can follow each other in one test.
        const TouchDirection r = InputControlManager::Instance()->TouchResult();
        Loop::Step(0.1);
        return r;
    }

    /// A drawing area of another screen's UI right of `uiObject`, hit on its child `pen`:
    /// (200, 0) to (300, 100).
    engine::SceneObject* AddArea() {
        // The area is also kept in `area`, so a test can name it again after passing the return
        // value on.
        area = engine::SceneObject::Create("Area");
        auto* pen = engine::SceneObject::Create("Pen");
        pen->transform()->SetParent(area->transform());
        area->SetLayer(kUILayer);
        pen->SetLayer(kUILayer);
        // Replaces the raycaster from SetUp, so the button's rectangle is repeated here. A hit
        // reports `pen`, while tests register its parent; the manager has to match a registered
        // area through the hit object's ancestors.
        engine::EventSystem::SetRaycaster([this, pen](Vector2 p) -> engine::SceneObject* {
            if (engine::Rect(0, 0, 100, 100).Contains(p)) return uiObject;
            return engine::Rect(200, 0, 100, 100).Contains(p) ? pen : nullptr;
        });
        return area;
    }
    /// Down at `from`, moved and up at `to`, by finger or mouse as the platform reads.
    void Drag(Vector2 from, Vector2 to) {
        const bool mouse = engine::Application::platform() == engine::Platform::Windows;
        if (mouse) {
            InputInjection::MousePosition(from);
            InputInjection::MouseButton(0, true);
        } else {
            InputInjection::TouchBegin(0, from);
        }
        Loop::Step(0.1);
        if (mouse) {
            Loop::Step(0.1);  // the first held frame only notes where the mouse is
            InputInjection::MousePosition(to);
        } else {
            InputInjection::TouchMove(0, to);
        }
        Loop::Step(0.1);
        if (mouse)
            InputInjection::MouseButton(0, false);
        else
            InputInjection::TouchEnd(0, to);
        // The first frame handles the lift, the second is an idle one that separates this drag
        // from the next.
        Loop::StepFrames(2, 0.1);
    }

    engine::SceneObject* uiObject = nullptr;
    // Null until `AddArea` has run.
    engine::SceneObject* area = nullptr;
    std::vector<std::string> log;
    std::vector<float> zooms, rotations;
};

using Log = std::vector<std::string>;

// Each sector owns its upper edge and not its lower one: Right is above -45 up to 45, Up is above
// 45 up to 135, Down is above -135 up to -45. Left takes the rest, including both 180 and -180.
// The function is pure, so no engine fixture is needed.
TEST(TouchDirectionTest, AnglesFallIntoTheirSectors) {
    struct Case {
        float angle;
        TouchDirection dir;
    };
    for (Case c : {Case{0, TouchDirection::Right}, {45, TouchDirection::Right}, {45.01f, TouchDirection::Up},
                   {135, TouchDirection::Up}, {135.01f, TouchDirection::Left}, {170, TouchDirection::Left},
                   {180, TouchDirection::Left}, {-180, TouchDirection::Left}, {-135, TouchDirection::Left},
                   {-134.99f, TouchDirection::Down}, {-45, TouchDirection::Down}, {-44.99f, TouchDirection::Right}})
        EXPECT_EQ(SwipeDirectionOfAngle(c.angle), c.dir) << c.angle;
}

// The point hits no object at all, and for a touch that means neither "onUI" nor "offUI" is
// logged.
TEST_F(InputControlManagerTest, OneTouchRaisesItsPhasesAndItsSwipe) {
    auto* m = Installed();
    InputInjection::TouchBegin(0, {200, 200});
    Loop::Step(0.1);
    InputInjection::TouchMove(0, {205, 200});
    Loop::Step(0.1);
    InputInjection::TouchEnd(0, {210, 200});
    Loop::Step(0.1);
    EXPECT_EQ(log, (Log{"began(200,200)", "moved(205,200)", "ended(210,200)"}));
    EXPECT_TRUE(HasFlag(m->TouchResult(), TouchDirection::Right));
    EXPECT_FALSE(m->CurrentIsOnUI());
    Loop::Step(0.1);
    EXPECT_EQ(m->TouchResult(), TouchDirection::None);
}

// The first swipe covers about 0.71 pixels and so has no direction. The turn is added to the
// swipe's angle: a swipe to the right is 0 degrees, and 0 + 90 = 90 falls into Up. A swipe down is
// -90, and -90 - 100 = -190 becomes 170 after adding 360, which is Left.
TEST_F(InputControlManagerTest, SwipeDirectionNeedsOnePixelAndFollowsTheClockwiseTurn) {
    auto* m = Installed();
    EXPECT_EQ(Swipe({200, 200}, {200.5f, 200.5f}), TouchDirection::None);
    EXPECT_EQ(Swipe({200, 200}, {200, 300}), TouchDirection::None | TouchDirection::Up);
    EXPECT_EQ(Swipe({200, 200}, {150, 200}), TouchDirection::None | TouchDirection::Left);
    EXPECT_EQ(Swipe({200, 200}, {210, 190}), TouchDirection::None | TouchDirection::Down) << "exactly -45";
    m->SetRotateClockwise(90);
    EXPECT_EQ(Swipe({200, 200}, {300, 200}), TouchDirection::None | TouchDirection::Up);
    m->SetRotateClockwise(-100);
    EXPECT_EQ(Swipe({200, 200}, {200, 100}), TouchDirection::None | TouchDirection::Left) << "-190 wraps to 170";
}

TEST_F(InputControlManagerTest, TouchStartingOnTheUIIsIgnoredWhenDetectingUI) {
    auto* m = Installed();
    InputInjection::TouchBegin(0, {50, 50});
    Loop::Step(0.1);
    EXPECT_TRUE(m->CurrentIsOnUI());
    InputInjection::TouchMove(0, {300, 300});  // off the UI: still a UI touch
    Loop::Step(0.1);
    EXPECT_TRUE(m->CurrentIsOnUI());
    // Holds still for 1.2 s, longer than the two 0.5 s waits of a long press together, so the
    // missing "still" and "press" entries show that holding a UI touch is ignored too.
    Loop::StepFrames(12, 0.1);
    InputInjection::TouchEnd(0);
    Loop::Step(0.1);
    EXPECT_EQ(m->TouchResult(), TouchDirection::None);
    EXPECT_EQ(log, (Log{"onUI"}));
}

// Both ends lie on the button. Each delivered phase is preceded by its own "onUI", and the result
// carries the OnUI flag next to the direction, here Up for a move of (0, 30).
TEST_F(InputControlManagerTest, UITouchIsDeliveredWithItsFlagWhenNotDetectingUI) {
    NuvoFramework::FrameworkConfig::Instance().TouchDetectUI = false;
    auto* m = Installed();
    InputInjection::TouchBegin(0, {50, 50});
    Loop::Step(0.1);
    InputInjection::TouchEnd(0, {50, 80});
    Loop::Step(0.1);
    EXPECT_EQ(log, (Log{"onUI", "began(50,50)", "onUI", "ended(50,80)"}));
    EXPECT_EQ(m->TouchResult(), TouchDirection::None | TouchDirection::OnUI | TouchDirection::Up);
}

// Both readers of the pointer: the phone's touches and the editor's mouse.
class InputControlManagerStrokeTest : public InputControlManagerTest,
                                      public ::testing::WithParamInterface<engine::Platform> {
protected:
    // The parameter's platform is set last because the base SetUp selects Android.
    void SetUp() override {
        InputControlManagerTest::SetUp();
        engine::Application::SetPlatform(GetParam());
    }
};

TEST_P(InputControlManagerStrokeTest, OnlyATouchBeginningOnAnAddedStrokeAreaPassesAsNotUI) {
    auto* m = Installed();
    // The touch's own events, without the on-UI and long-press reports around them.
    auto events = [this] {
        // The callbacks around a stroke differ between finger and mouse, so only the three phases
        // are compared. The log is emptied on return, which is why `log.front()` is checked before
        // this is called.
        Log own;
        for (const auto& e : log)
            if (e.rfind("began", 0) == 0 || e.rfind("moved", 0) == 0 || e.rfind("ended", 0) == 0) own.push_back(e);
        log.clear();
        return own;
    };
    m->AddStrokeArea(AddArea());
    // Adds the same area a second time on purpose; the removal at the end of the test must still
    // take it out completely.
    m->AddStrokeArea(area);
    // Begun on the area, the stroke is delivered whole, also where it leaves the area.
    Drag({250, 50}, {400, 50});
    EXPECT_EQ(log.front(), "offUI");
    EXPECT_EQ(events(), (Log{"began(250,50)", "moved(400,50)", "ended(400,50)"}));
    // Begun on another screen's UI, nothing reaches the listeners, also over the area.
    Drag({50, 50}, {250, 50});
    EXPECT_EQ(log.front(), "onUI");
    EXPECT_EQ(events(), Log{});

    m->RemoveStrokeArea(area);
    // With the area removed, its pen is an ordinary object on a UI layer, and a touch that begins
    // there is swallowed like one on the button.
    Drag({250, 50}, {260, 50});
    EXPECT_EQ(events(), Log{}) << "added twice, it goes with one removal";
}

INSTANTIATE_TEST_SUITE_P(Pointers, InputControlManagerStrokeTest,
                         ::testing::Values(engine::Platform::Android, engine::Platform::Windows));

// The raycaster still returns the button, but on layer 9 it is not UI: a hit on such an object
// logs "offUI" and the touch is delivered. Once the layer is added, the same touch is held back.
// Adding it twice must do no harm.
TEST_F(InputControlManagerTest, OnlyObjectsOnUILayersCountAsUI) {
    uiObject->SetLayer(9);
    auto* m = Installed();
    InputInjection::TouchBegin(0, {50, 50});
    Loop::Step(0.1);
    EXPECT_FALSE(m->CurrentIsOnUI());
    EXPECT_EQ(log, (Log{"offUI", "began(50,50)"}));
    InputInjection::TouchEnd(0);
    Loop::StepFrames(2, 0.1);

    m->AddUILayer(9);
    m->AddUILayer(9);
    log.clear();
    InputInjection::TouchBegin(0, {50, 50});
    Loop::Step(0.1);
    EXPECT_TRUE(m->CurrentIsOnUI());
    EXPECT_EQ(log, (Log{"onUI"}));
}

// `Installed()` is not used, because the first check needs the manager before `Install`.
// Afterwards the switch also turns the EventSystem component off and on. While disabled, the touch
// injected in the same frame as the key leaves no entry, yet "escape" still comes through.
TEST_F(InputControlManagerTest, BackKeyWorksWhileDisabledAndTheSwitchFollowsInstall) {
    auto* m = InputControlManager::Instance();
    m->SetIsEnable(false);
    EXPECT_TRUE(m->IsEnable()) << "ignored before Install";
    m->Install();
    Record(m);
    // This scene had no such object before, so finding it shows that `Install` created one.
    auto* system = engine::SceneObject::Find("EventSystem")->GetComponent<engine::EventSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_NE(engine::SceneObject::Find("EventSystem")->GetComponent<engine::UIPointerInput>(), nullptr);

    m->SetIsEnable(false);
    EXPECT_FALSE(m->IsEnable());
    EXPECT_FALSE(system->enabled());
    InputInjection::KeyPress(engine::KeyCode::Escape);
    InputInjection::TouchBegin(0, {200, 200});
    Loop::Step(0.1);
    EXPECT_EQ(log, (Log{"escape"}));

    m->SetIsEnable(true);
    EXPECT_TRUE(system->enabled());
    // Raises the callback directly, with no loop step in between.
    m->EscapeBtnClick();
    EXPECT_EQ(log, (Log{"escape", "escape"}));
}

// The system starts disabled, so the test also shows that `Install` enables the one it finds.
// Counting the root objects by name proves that no second one was made beside it.
TEST_F(InputControlManagerTest, InstallReusesTheSceneEventSystem) {
    engine::SceneObject* own = engine::SceneObject::Create("EventSystem");
    auto* system = own->AddComponent<engine::EventSystem>();
    own->AddComponent<engine::UIPointerInput>();
    system->SetEnabled(false);
    Installed();
    EXPECT_TRUE(system->enabled());
    int count = 0;
    for (auto* root : engine::LoadedRootObjects()) count += root->name() == "EventSystem";
    EXPECT_EQ(count, 1);
}

TEST_F(InputControlManagerTest, PinchInGivesPositiveZoomAndOutNegative) {
    Installed();
    // The fingers close from 100 to 60 in two steps, so each step shortens the gap by 20 and gives
    // 20 * 0.5 = 10. Opening from 60 to 100 in one step gives -40 * 0.5 = -20.
    InputInjection::DrivePinch({500, 500}, 100, 60, 2, 0.5);
    ASSERT_EQ(zooms.size(), 2u);
    EXPECT_FLOAT_EQ(zooms[0], 20 * 0.5f);
    EXPECT_FLOAT_EQ(zooms[1], 20 * 0.5f);
    zooms.clear();
    InputInjection::DrivePinch({500, 500}, 60, 100, 1, 0.5);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_FLOAT_EQ(zooms[0], -40 * 0.5f);
    EXPECT_TRUE(log.empty()) << "two fingers raise no single-touch events";
}

TEST_F(InputControlManagerTest, TwoFingerTurnAndALateSecondFinger) {
    Installed();
    InputInjection::TouchBegin(0, {500, 500});
    Loop::Step(0.1);
    InputInjection::TouchMove(0, {400, 500});  // moves alone first
    Loop::Step(0.1);
    InputInjection::TouchBegin(1, {600, 500});
    Loop::Step(0.1);
    EXPECT_TRUE(zooms.empty());
    // A quarter turn counter-clockwise about the middle, distance kept.
    InputInjection::TouchMove(0, {500, 400});
    // Both moves go in before one step. A step between them would show the fingers about 141 apart
    // instead of 200 and raise a zoom. The line from finger 0 to finger 1 turns from (200, 0) to
    // (0, 200), which is 90 degrees. Measured from finger 0's first point, (500, 500), the gap
    // would have grown from 100 to 200.
    InputInjection::TouchMove(1, {500, 600});
    Loop::Step(0.1);
    ASSERT_EQ(rotations.size(), 1u);
    EXPECT_NEAR(rotations[0], 90, 1e-3);
    EXPECT_TRUE(zooms.empty()) << "measured from where both fingers were when the second came down";
}

TEST_F(InputControlManagerTest, LongPressStartsInTheFrameTheHoldPassesTheLimit) {
    // 0.125 s frames: 4 still frames reach the 0.5 s limit and start the held events, the
    // long press then passes 0.5 s in its fifth held frame.
    Installed();
    InputInjection::TouchBegin(0, {200, 200});
    // 0.125 is a power of two, so the summed frame times are exact and the comparisons with 0.5 s
    // do not hang on rounding, as they could with 0.1.
    Loop::Step(0.125);
    Loop::StepFrames(3, 0.125);
    EXPECT_EQ(std::count(log.begin(), log.end(), "still(200,200)"), 0);
    Loop::StepFrames(4, 0.125);
    EXPECT_EQ(std::count(log.begin(), log.end(), "press"), 0);
    Loop::Step(0.125);
    EXPECT_EQ(std::count(log.begin(), log.end(), "press"), 1);
    // Holding on must not repeat "press"; it is raised once per long press.
    Loop::StepFrames(3, 0.125);
    EXPECT_EQ(std::count(log.begin(), log.end(), "press"), 1);
    // Without a position the touch lifts where it last was, as the "ended(200,200)" entry shows.
    InputInjection::TouchEnd(0);
    Loop::Step(0.125);
    // The manager's own long-press steps were subscribed first.
    EXPECT_EQ(Log(log.end() - 2, log.end()), (Log{"release", "ended(200,200)"}));
}

// Listeners must cope with a "release" that had no "press" before it: one held frame is enough to
// cause it.
TEST_F(InputControlManagerTest, ReleaseFollowsAnyHeldFrameAndNothingFollowsAMovingTouch) {
    Installed();
    InputInjection::TouchBegin(0, {200, 200});
    Loop::StepFrames(6, 0.125);  // held events have started, the long press has not
    InputInjection::TouchEnd(0);
    Loop::Step(0.125);
    EXPECT_EQ(std::count(log.begin(), log.end(), "press"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "release"), 1);

    log.clear();
    // The pan lasts longer than a long press needs, but the finger moves throughout, so the hold
    // never starts and has nothing to release.
    InputInjection::DrivePan(0, {200, 200}, {300, 200}, 10, 0.125);
    EXPECT_EQ(std::count(log.begin(), log.end(), "release"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "press"), 0);
}

// A cancel ends the touch silently: listeners that saw "began" get no matching "ended".
TEST_F(InputControlManagerTest, CancelledTouchGivesNoneAndNoEnd) {
    auto* m = Installed();
    InputInjection::TouchBegin(0, {200, 200});
    Loop::Step(0.1);
    InputInjection::TouchCancel(0);
    Loop::Step(0.1);
    EXPECT_EQ(m->TouchResult(), TouchDirection::None);
    EXPECT_EQ(log, (Log{"began(200,200)"}));
}

class InputControlManagerMouseTest : public InputControlManagerTest {
protected:
    void SetUp() override {
        InputControlManagerTest::SetUp();
        engine::Application::SetPlatform(engine::Platform::Windows);
    }
};

// Four still frames make 0.5 s, enough for one "still" but not for "press". Unlike a touch, a
// mouse press that hits nothing logs "offUI". The wheel value reaches the zoom callback unscaled.
TEST_F(InputControlManagerMouseTest, PrimaryButtonActsAsOneFinger) {
    Installed();
    InputInjection::MousePosition({200, 200});
    InputInjection::MouseButton(0, true);
    Loop::Step(0.125);
    InputInjection::MousePosition({210, 200});
    Loop::Step(0.125);
    Loop::StepFrames(4, 0.125);
    InputInjection::MouseButton(0, false);
    InputInjection::MouseWheel(-0.25f);
    Loop::Step(0.125);
    EXPECT_EQ(log, (Log{"offUI", "began(200,200)", "moved(210,200)", "still(210,200)", "release", "ended(210,200)"}));
    EXPECT_EQ(zooms, (std::vector<float>{-0.25f}));
}

TEST_F(InputControlManagerMouseTest, PressOnTheUIIsIgnoredWhenDetectingUI) {
    auto* m = Installed();
    InputInjection::MousePosition({50, 50});
    InputInjection::MouseButton(0, true);
    Loop::Step(0.1);
    EXPECT_TRUE(m->CurrentIsOnUI());
    InputInjection::MousePosition({300, 300});
    Loop::Step(0.1);
    InputInjection::MouseButton(0, false);
    Loop::Step(0.1);
    EXPECT_EQ(log, (Log{"onUI"}));
    EXPECT_EQ(m->TouchResult(), TouchDirection::None);
}

TEST_F(InputControlManagerMouseTest, TheLinuxDesktopReadsTheMouseNotTouches) {
    engine::Application::SetPlatform(engine::Platform::Linux);
    Installed();
    InputInjection::MousePosition({200, 200});
    InputInjection::MouseButton(0, true);
    // The point lies on the button, so a touch that got through would show up as "onUI".
    InputInjection::TouchBegin(0, {1, 1});
    InputInjection::KeyPress(engine::KeyCode::Escape);
    Loop::Step(0.1);
    InputInjection::MouseButton(0, false);
    Loop::Step(0.1);
    // The press starts the long-press count at once, so its lift reports a release.
    EXPECT_EQ(log, (Log{"escape", "offUI", "began(200,200)", "release", "ended(200,200)"}));
}

// Uses of `m` all come before the next step, after which the singleton must report no instance.
// The Escape key is the probe for a manager that still runs, since it works even while input is
// disabled.
TEST_F(InputControlManagerTest, UninstallStopsTheStepAndDropsTheHandlers) {
    auto* m = Installed();
    m->Uninstall();
    EXPECT_FALSE(m->TouchBeganCallback.HasSubscribers());
    EXPECT_FALSE(m->EscapeCallBack.HasSubscribers());
    EXPECT_TRUE(m->IsEnable()) << "back to the state before Install";
    InputInjection::KeyPress(engine::KeyCode::Escape);
    Loop::Step(0.1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(InputControlManager::HasInstance());
}

}  // namespace
