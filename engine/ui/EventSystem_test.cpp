/*
 * Tests pointer queries and the timing of hit tests with injected mouse and touch input. The
 * fixture puts an event system and its pointer input on one object, and the tests plug in a
 * rectangle in place of the real raycast. Injected input is followed by a loop step before its
 * effect is checked. Where timing matters, the raycaster counts its own calls.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjection.h"
#include "engine/math/Rect.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIPointerInput.h"

namespace engine {
namespace {

struct PressCounter : Behaviour, IPointerDown {
    void OnPointerDown(PointerEvent&) override { ++presses; }
    int presses = 0;
};

class EventSystemTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* go = SceneObject::Create("EventSystem");
        system = go->AddComponent<EventSystem>();
        module = go->AddComponent<UIPointerInput>();
        button = SceneObject::Create("Button");
    }
    void UseRect(Rect r) {
        // The rectangle is copied into the raycaster, but `button` is read through `this` at each
        // call, so the fixture must outlive its use.
        EventSystem::SetRaycaster([this, r](Vector2 p) { return r.Contains(p) ? button : nullptr; });
    }
    EventSystem* system = nullptr;
    UIPointerInput* module = nullptr;
    SceneObject* button = nullptr;
};

TEST_F(EventSystemTest, PointersOverTheHitAreaReportTheirObject) {
    UseRect({0, 0, 100, 100});
    InputInjection::MousePosition({50, 50});
    // The only touch has id 4 and index 0, so a lookup by index would not find it.
    InputInjection::TouchBegin(4, {500, 500});
    Loop::Step(0.1);
    EXPECT_EQ(EventSystem::current(), system);
    EXPECT_TRUE(system->IsPointerOverGameObject());
    EXPECT_EQ(module->CurrentRaycastObject(-1), button);
    EXPECT_FALSE(system->IsPointerOverGameObject(4)) << "finger 4 is off the area";
    EXPECT_FALSE(system->IsPointerOverGameObject(9)) << "finger 9 is not down";

    InputInjection::TouchMove(4, {10, 10});
    Loop::Step(0.1);
    EXPECT_TRUE(system->IsPointerOverGameObject(4));
    EXPECT_EQ(module->CurrentRaycastObject(4), button);
}

TEST_F(EventSystemTest, APointerIsHitTestedOnlyWhenItMovesIsPressedOrReleased) {
    int tests = 0;
    SceneObject* popup = nullptr;
    EventSystem::SetRaycaster([this, &tests, &popup](Vector2 p) {
        ++tests;
        // The cast gives both returns the type SceneObject*, which the lambda's deduced return
        // type requires.
        if (!Rect{0, 0, 100, 100}.Contains(p)) return static_cast<SceneObject*>(nullptr);
        return popup ? popup : button;
    });
    InputInjection::MousePosition({50, 50});
    Loop::Step(0.1);
    // A baseline, not an exact count: the first step may test the pointer more than once.
    const int first = tests;
    EXPECT_GE(first, 1);
    for (int i = 0; i < 5; ++i) Loop::Step(0.1);
    EXPECT_EQ(tests, first) << "a still pointer";

    struct Step {
        const char* what;
        void (*act)();
    };
    // The order matters: the press and the release happen where the move left the pointer, so the
    // button alone must cause their hit tests, and the release needs the press before it.
    const Step steps[] = {
        {"moved", [] { InputInjection::MousePosition({60, 60}); }},
        {"pressed", [] { InputInjection::MouseButton(0, true); }},
        {"released", [] { InputInjection::MouseButton(0, false); }},
    };
    for (const Step& step : steps) {
        const int before = tests;
        step.act();
        Loop::Step(0.1);
        EXPECT_GT(tests, before) << step.what;
        const int after = tests;
        // A second step without new input shows that the change caused no lasting run of tests.
        Loop::Step(0.1);
        EXPECT_EQ(tests, after) << "still after being " << step.what;
    }

    // A change of the UI under a still pointer waits for its next press, which sees it.
    popup = SceneObject::Create("Popup");
    auto* presses = popup->AddComponent<PressCounter>();
    const int beforePress = tests;
    Loop::Step(0.1);
    EXPECT_EQ(tests, beforePress) << "under a change of the UI";
    InputInjection::MouseButton(0, true);
    Loop::Step(0.1);
    EXPECT_EQ(presses->presses, 1) << "the press lands on what is now under the pointer";
}

TEST_F(EventSystemTest, DisabledSystemOrNoRaycasterSeesNoUI) {
    // The fixture adds no canvas or collider, so there is nothing under the pointer yet.
    InputInjection::MousePosition({50, 50});
    Loop::Step(0.1);
    EXPECT_FALSE(system->IsPointerOverGameObject()) << "no raycaster";
    UseRect({0, 0, 100, 100});
    // The pointer is inside the rectangle by now, so the empty answers below come from the
    // disabled system.
    system->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_FALSE(system->IsPointerOverGameObject());
    EXPECT_EQ(module->CurrentRaycastObject(-1), nullptr);
}

}  // namespace
}  // namespace engine
