/*
 * Drives RaycasterHelper from injected touches through the engine loop and checks which handlers
 * run. The fixture sets up a square screen, a camera and the helper; the tests place box
 * colliders, register recording handlers and compare the resulting log, whose order is the order
 * of the calls. Positions are chosen through the scale of 100 pixels a unit, except where a test
 * switches the camera to perspective.
 */
#include "framework/RaycasterHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "framework/InputControlManager.h"

using engine::BoxCollider;
using engine::InputInjection;
using engine::Loop;
using engine::Vector2;

namespace {

class RaycasterHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::Platform::Android);
        engine::Screen::SetResolution(1000, 1000);
        engine::SceneObject* go = engine::SceneObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);  // 100 pixels a unit, screen centre at world (0, 0)
        go->transform()->SetPosition({0, 0, -10});
        // The input manager is set up before the helper is asked for, as the helper's constructor
        // subscribes to it.
        InputControlManager::Instance()->Install();
        helper = &RaycasterHelper::Instance();
    }
    BoxCollider* Box(const char* name, engine::Vector3 at, Vector2 size = {2, 2}) {
        engine::SceneObject* go = engine::SceneObject::Create(name);
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }
    // Logs entries such as "tap:A@504"; the cast to int cuts 504.9 down to 504. The label is
    // captured as a pointer, so it has to outlive the handler, as a string literal does.
    RaycasterHelper::Handler Recorder(const char* what) {
        return RaycasterHelper::TouchDelegate::Make([this, what](BoxCollider* c, Vector2 p) {
            log.push_back(std::string(what) + ":" + c->gameObject()->name() + "@" + std::to_string(int(p.x)));
        });
    }
    // Puts a frame between down and up and runs two more after it, so that both callbacks have had
    // their turn before the log is read.
    void Tap(Vector2 down, Vector2 up) {
        InputInjection::TouchBegin(0, down);
        Loop::Step(0.1);
        InputInjection::TouchEnd(0, up);
        Loop::StepFrames(2, 0.1);
    }
    void RegisterBoth(BoxCollider* c) {
        helper->RegisterTouchBegin(c->GetInstanceID(), Recorder("begin"));
        helper->RegisterTouchEnd(c->GetInstanceID(), Recorder("tap"));
    }

    engine::Camera* camera = nullptr;
    RaycasterHelper* helper = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(RaycasterHelperTest, TapArrivesOnlyWithinFivePixelsOnTheSameCollider) {
    // With a size of 2, A covers x pixels 400 to 600 and B covers 700 to 900.
    BoxCollider* a = Box("A", {0, 0, 0});
    BoxCollider* b = Box("B", {3, 0, 0});
    RegisterBoth(a);
    RegisterBoth(b);

    Tap({500, 500}, {504, 503});  // 5 pixels: too far
    Tap({500, 500}, {504.9f, 500});
    // B has an end handler too, but the remembered id is A's, so just the begin call is logged.
    Tap({520, 500}, {800, 500});  // from A to B
    EXPECT_EQ(log, (Log{"begin:A@500", "begin:A@500", "tap:A@504", "begin:A@520"}));
}

TEST_F(RaycasterHelperTest, HandlersRemovedOrNeverRegisteredAreSkipped) {
    BoxCollider* a = Box("A", {0, 0, 0});
    // Kept in a variable so that the same handler can be added and then removed.
    auto tap = Recorder("tap");
    helper->RegisterTouchEnd(a->GetInstanceID(), tap);
    helper->UnRegisterTuochEnd(a->GetInstanceID(), tap);
    // A has no entry in the begin map, and the id on the next line has none in the end map; both
    // removals must do nothing.
    helper->UnRegisterTuochBegin(a->GetInstanceID(), tap);
    helper->UnRegisterTuochEnd(12345, tap);
    Tap({500, 500}, {500, 500});
    Tap({100, 100}, {100, 100});  // nothing under it
    EXPECT_TRUE(log.empty());
}

// The second touch ends 2 pixels from the first touch's start and on the same collider, so a start
// left behind would produce a tap.
TEST_F(RaycasterHelperTest, AnEndOffEveryColliderForgetsTheStart) {
    BoxCollider* a = Box("A", {0, 0, 0});
    helper->RegisterTouchEnd(a->GetInstanceID(), Recorder("tap"));
    Tap({500, 500}, {100, 100});
    // Down off the colliders, up on A near the old start: no tap.
    Tap({100, 100}, {502, 500});
    EXPECT_TRUE(log.empty());
}

TEST_F(RaycasterHelperTest, HighestHitPointWins) {
    // Seen at an angle, a farther box is hit higher above the screen centre and lower below it.
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);
    BoxCollider* near = Box("Near", {0, 0, 0}, {40, 40});
    BoxCollider* far = Box("Far", {0, 0, 10}, {40, 40});
    helper->RegisterTouchEnd(near->GetInstanceID(), Recorder("tap"));
    helper->RegisterTouchEnd(far->GetInstanceID(), Recorder("tap"));
    // The ray climbs 0.4 units per unit of depth (200 of 500 pixels at a 90 degree view). From z =
    // -10 it meets Near at y = 4 and Far at y = 8, so Far wins.
    Tap({500, 700}, {500, 700});
    // Mirrored below the centre the hits are at y = -4 and y = -8, so Near is now the higher one.
    Tap({500, 300}, {500, 300});
    EXPECT_EQ(log, (Log{"tap:Far@500", "tap:Near@500"}));
}

TEST_F(RaycasterHelperTest, EqualHeightsGoToTheNearestAndFarBoxesAreOutOfReach) {
    BoxCollider* near = Box("Near", {0, 0, 0});
    BoxCollider* far = Box("Far", {0, 0, 5});
    BoxCollider* beyond = Box("Beyond", {2, 0, 200});
    for (auto* c : {near, far, beyond}) helper->RegisterTouchEnd(c->GetInstanceID(), Recorder("tap"));
    // Both boxes are hit at y = 0; Near wins because Cast keeps the first of equal hits, which
    // relies on nearer hits coming first.
    Tap({500, 500}, {500, 500});
    // Pixel 700 is world x = 2, where Beyond is the one box in line, but it lies 210 units from
    // the camera and the ray ends at 100.
    Tap({700, 500}, {700, 500});
    EXPECT_EQ(log, (Log{"tap:Near@500"}));
}

}  // namespace
