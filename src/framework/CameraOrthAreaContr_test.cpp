/*
 * Runs the area camera through the engine loop with injected touches and checks positions, sizes
 * and speeds against values worked out by hand. The fixture builds the scene and starts the
 * controller, so each test begins at the origin at size 6 under the Fingers state. Direct calls
 * test the limiting rules, while pans and pinches test the gesture path and need loop steps for
 * LateUpdate to act. The last test covers the camera adapter and the shared camera lookup instead.
 */
#include "framework/CameraOrthAreaContr.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjection.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "framework/CameraController.h"
#include "framework/OrthographicCameraAdapter.h"
#include "framework/UISeam.h"

using engine::InputInjection;
using engine::Vector3;

namespace {

/// A 1000 x 500 screen (aspect 2), a camera of size 6 and a 40 x 20 area around the
/// origin: the camera's centre may lie in x -8..8, y -4..4.
class CameraOrthAreaContrTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::Platform::Android);
        engine::Screen::SetResolution(1000, 500);
        engine::SceneObject* root = engine::SceneObject::Create("Area");
        root->transform()->SetPosition({0, 0, -20});
        engine::SceneObject* cam = engine::SceneObject::Create("Cam");
        cam->transform()->SetParent(root->transform(), false);
        camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(6);
        // The name must match the one Awake searches for, and the child must exist before the
        // controller is added.
        engine::SceneObject* area = engine::SceneObject::Create("CameraMoveArea");
        area->transform()->SetParent(root->transform(), false);
        area->AddComponent<engine::BoxCollider>()->SetSize({40, 20});
        contr = root->AddComponent<CameraOrthAreaContr>();
        contr->m_curCameraParameter.IsCanScale = true;
        // One frame lets Start take over the camera's size 6 before StartContr reads CamSizeInit.
        engine::Loop::Step(0.1);
        contr->StartContr();
    }
    Vector3 Pos() const { return contr->transform()->position(); }

    engine::Camera* camera = nullptr;
    CameraOrthAreaContr* contr = nullptr;
};

TEST_F(CameraOrthAreaContrTest, PositionsOutsideStopWhereThePathCrossesTheCentreRectangle) {
    // 40 - 2 x 6 x 2 = 16 wide and 20 - 2 x 6 = 8 high.
    EXPECT_FLOAT_EQ(contr->CameraMoveAreaRect().width, 16);
    EXPECT_FLOAT_EQ(contr->CameraMoveAreaRect().height, 8);
    struct Case {
        Vector3 from, to, expected;
        bool inside;
    };
    // In the second case the path reaches x = 8 after 8 / 20 of the way, where y is 0.4 x 2 = 0.8.
    for (const Case& c : std::vector<Case>{
             {{0, 0, 0}, {3, 1, 0}, {3, 1, -20}, true},
             {{0, 0, 0}, {20, 2, 0}, {8, 0.8f, -20}, false},
             // The left edge is tried first but the path leaves through the bottom.
             {{0, 0, 0}, {-20, -20, 0}, {-4, -4, -20}, false},
             // From the edge itself nothing crosses: the target is clamped.
             {{-8, 0, 0}, {-20, 9, 0}, {-8, 4, -20}, false},
         }) {
        // The limit depends on the camera's current position, so the start has to be set first.
        ASSERT_TRUE(contr->JumpTo(c.from, CameraState::Fingers, true));
        // Starts as the opposite of the expected answer, so a call that failed to write it would
        // show.
        bool inside = !c.inside;
        const Vector3 got = contr->SimpleCameraPostion(c.to, inside);
        EXPECT_EQ(inside, c.inside) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << c.to.x << "," << c.to.y;
        EXPECT_FLOAT_EQ(got.z, -20);
    }
}

TEST_F(CameraOrthAreaContrTest, ADragMovesAgainstTheFingerAndStopsOnTheEdge) {
    // The finger moves left, so the camera has to move right.
    InputInjection::DrivePan(0, {500, 250}, {400, 250}, 1, 0.1);
    EXPECT_GT(Pos().x, 0);
    // 900 pixels are 21.6 units, halved by the dampening to 10.8, which is more than the 8
    // available.
    InputInjection::DrivePan(0, {900, 250}, {0, 250}, 3, 0.1);
    // Leaves time for whatever glide the release started to run out.
    engine::Loop::StepFrames(30, 0.1);
    EXPECT_FLOAT_EQ(Pos().x, 8);
    EXPECT_FLOAT_EQ(Pos().y, 0);
    EXPECT_FLOAT_EQ(contr->velocity().x, 0);
}

TEST_F(CameraOrthAreaContrTest, AFlickGlidesWithShrinkingSpeedAndATouchStopsIt) {
    InputInjection::DrivePan(0, {600, 250}, {560, 250}, 1, 0.1);
    // Read right after the release, before a further frame can damp it.
    const float v0 = contr->velocity().x;
    ASSERT_GT(v0, 0.01f);
    engine::Loop::Step(0.1);
    EXPECT_NEAR(contr->velocity().x, v0 * 0.8f, 1e-4f);
    const float x = Pos().x;
    // The new finger only rests on the screen, so the stop comes from the touch phase and not from
    // a drag.
    InputInjection::TouchBegin(1, {10, 10});
    engine::Loop::Step(0.1);
    EXPECT_FLOAT_EQ(contr->velocity().x, 0);
    // More frames would reveal a glide that had lost its speed only for a moment.
    engine::Loop::StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(Pos().x, x);
}

// The glide runs while the speed is above 0.01 units/s and stops, in place, on the first
// frame that finds it at or below.
TEST_F(CameraOrthAreaContrTest, AGlideStopsInPlaceOnceItsSpeedIsAtMostAHundredth) {
    InputInjection::DrivePan(0, {600, 250}, {580, 250}, 1, 0.1);
    std::vector<float> speeds{contr->velocity().x};
    float lastX = Pos().x;
    // The bound of 200 frames makes a glide that never ends fail the test instead of hanging it.
    for (int i = 0; i < 200 && speeds.back() != 0; ++i) {
        const float before = Pos().x;
        engine::Loop::Step(0.1);
        speeds.push_back(contr->velocity().x);
        if (speeds.back() == 0) {
            EXPECT_FLOAT_EQ(Pos().x, before) << "the stopping frame does not move";
        }
        lastX = Pos().x;
    }
    ASSERT_GE(speeds.size(), 3u);
    ASSERT_EQ(speeds.back(), 0) << "the glide ended";
    // Each frame moves first and damps afterwards, so the last speed above zero is the one the
    // stopping frame found at or below the limit, and the one before it still allowed a move.
    const float last = speeds[speeds.size() - 2], beforeLast = speeds[speeds.size() - 3];
    EXPECT_LE(last, 0.01f);
    EXPECT_GT(beforeLast, 0.01f);
    EXPECT_LT(lastX, 8) << "stopped by its speed, not by the edge";
}

TEST_F(CameraOrthAreaContrTest, PinchAndSizeSteps) {
    // 100.05 / 100 = 1.0005 falls within the ignored band.
    InputInjection::DrivePinch({500, 250}, 100, 100.05f, 1, 0.1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6) << "a multiplier within 0.001 of 1 changes nothing";
    // At the origin the area allows sizes up to 10, so 8 passes unchanged.
    ASSERT_TRUE(contr->SizeTo(8, false));
    // Begins at 125, then m = 150 / 125 = 1.2 wants 0.8 x 8 = 6.4, and one step goes 40 % of the way.
    InputInjection::DrivePinch({500, 250}, 100, 150, 2, 0.1);
    EXPECT_NEAR(camera->orthographicSize(), 7.36f, 1e-4f);
    contr->SetCameraSize(8);
    // The pinch begins at 250, so m = 400 / 250 = 1.6 wants 0.4 x 8 = 3.2. That is raised to 6,
    // and 40 % of the way from 8 gives 7.2.
    InputInjection::DrivePinch({500, 250}, 100, 400, 2, 0.1);
    EXPECT_NEAR(camera->orthographicSize(), 7.2f, 1e-4f) << "never wanted below the minimum 6";

    contr->SetCameraSize(6);
    // 6 + 0.4 x (10 - 6) = 7.6.
    contr->SetCameraOrthographicSize(10);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.6f);
    contr->SetCameraSize(6);
    EXPECT_FLOAT_EQ(contr->PreperSimpleCameraSize(9), 9);
    // The edge itself counts as inside, so the jump succeeds without aNearBy.
    ASSERT_TRUE(contr->JumpTo({-8, 0, 0}, CameraState::Fingers, false));
    EXPECT_FLOAT_EQ(contr->PreperSimpleCameraSize(9), 6) << "12 units to the left edge at aspect 2";
    // Both calls would have to cut 9 down to 6, and neither may do so silently.
    EXPECT_FALSE(contr->SizeTo(9, false));
    EXPECT_FALSE(contr->LerpSize(9, nullptr));
}

TEST_F(CameraOrthAreaContrTest, MovesFollowingAndTheirHandlers) {
    EXPECT_FALSE(contr->LerpTo({20, 0, 0}, 1, 0.01f, false, nullptr));
    EXPECT_FLOAT_EQ(Pos().x, 0);
    int arrived = 0;
    // With aNearBy the same target is cut to x = 8. Speed 100 x 0.1 s exceeds the whole way, so
    // the first frame arrives, and the other two show that the handler runs once.
    ASSERT_TRUE(contr->LerpTo({20, 0, 0}, 100, 0.01f, true, [&] { ++arrived; }));
    engine::Loop::StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(Pos().x, 8);
    EXPECT_EQ(arrived, 1);

    int sized = 0;
    // The camera already has size 6, so the first frame finds it within 0.01 and calls the
    // handler.
    ASSERT_TRUE(contr->LerpSize(6, [&] { ++sized; }));
    engine::Loop::Step(0.1);
    EXPECT_EQ(sized, 1);

    contr->JumpTo({0, 0, 0}, CameraState::Fingers, false);
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    target->transform()->SetPosition({4, 0, 0});
    contr->FollowTarget(target->transform(), false);
    EXPECT_EQ(contr->sCurState(), CameraState::FollowTarget);
    // (1, 0) lies inside the rectangle, so only the follow state can be the reason for the
    // refusal.
    EXPECT_FALSE(contr->LerpTo({1, 0, 0}, 1, 0.01f, false, nullptr)) << "only under the fingers";
    engine::Loop::Step(0.01);
    // Speed 20 for 0.01 s: the follow and the move each take 20 % of the way left.
    EXPECT_NEAR(Pos().x, 4 * (1 - 0.8f * 0.8f), 1e-4f);
    contr->FollowTargetEnd();
    EXPECT_EQ(contr->sCurState(), CameraState::Fingers);

    contr->StopContr();
    EXPECT_EQ(contr->sCurState(), CameraState::Nono);
    EXPECT_FALSE(contr->gameObject()->IsActiveSelf());
}

TEST_F(CameraOrthAreaContrTest, AdapterFitsTheDesignWidthAndTheControllerLendsItsCamera) {
    engine::Screen::SetResolution(1080, 1920);
    engine::SceneObject* obj = engine::SceneObject::Create("AdaptedCam");
    obj->transform()->SetPosition({1, 2, -10});
    obj->AddComponent<engine::Camera>()->SetOrthographic(true);
    auto* adapter = obj->AddComponent<OrthographicCameraAdapter>();
    engine::Camera* cam = adapter->MainCamera();
    ASSERT_NE(cam, nullptr);
    // 750 x 1920 / 1080 x 0.005 is about 6.667.
    EXPECT_NEAR(cam->orthographicSize(), 750.0f * 1920 / 1080 * 0.005f, 1e-4f);
    EXPECT_EQ(adapter->pivot, 1) << "1080 / 1920 is a little wider than 750 / 1334";
    EXPECT_NEAR(obj->transform()->position().y, 2 + (cam->orthographicSize() - 6), 1e-4f);

    engine::Screen::SetResolution(1080, 2400);
    // The adapter picks up the new resolution during a frame, so one step is needed before
    // checking.
    engine::Loop::Step(0.1);
    EXPECT_NEAR(cam->orthographicSize(), 750.0f * 2400 / 1080 * 0.005f, 1e-4f);
    EXPECT_EQ(adapter->pivot, 0);
    // The height returns to the original 2, so the earlier shift has not accumulated.
    EXPECT_NEAR(obj->transform()->position().y, 2, 1e-4f);

    engine::SceneObject* holder = engine::SceneObject::Create("Cameras");
    // The camera has to be below the holder before the controller is added, because Awake searches
    // only once.
    obj->transform()->SetParent(holder->transform(), true);
    holder->AddComponent<CameraController>();
    EXPECT_EQ(CameraController::Instance()->MainCamera(), cam);
    EXPECT_EQ(UISeam::MainCamera(), cam);
}

}  // namespace
