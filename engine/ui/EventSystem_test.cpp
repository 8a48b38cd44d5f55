#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjection.h"
#include "engine/math/Rect.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UIPointerInput.h"

namespace engine {
namespace {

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
        EventSystem::SetRaycaster([this, r](Vector2 p) { return r.Contains(p) ? button : nullptr; });
    }
    EventSystem* system = nullptr;
    UIPointerInput* module = nullptr;
    SceneObject* button = nullptr;
};

TEST_F(EventSystemTest, PointersOverTheHitAreaReportTheirObject) {
    UseRect({0, 0, 100, 100});
    InputInjection::MousePosition({50, 50});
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

TEST_F(EventSystemTest, DisabledSystemOrNoRaycasterSeesNoUI) {
    InputInjection::MousePosition({50, 50});
    Loop::Step(0.1);
    EXPECT_FALSE(system->IsPointerOverGameObject()) << "no raycaster";
    UseRect({0, 0, 100, 100});
    system->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_FALSE(system->IsPointerOverGameObject());
    EXPECT_EQ(module->CurrentRaycastObject(-1), nullptr);
}

}  // namespace
}  // namespace engine
