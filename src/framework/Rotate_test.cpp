/*
 * Checks that Rotate adds to the angles its object had at the start, follows the time scale and
 * leaves x alone.
 */
#include "framework/Rotate.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace {

class RotateTest : public engine::testing::EngineTest {};

TEST_F(RotateTest, SpinsAboutYAtOneHundredDegreesPerSecondOfGameTimeFromItsStartAngles) {
    auto* go = engine::SceneObject::Create("spinner");
    // Set before the first frame, since Start reads the angles there; the nonzero x would reveal a
    // change on the wrong axis.
    go->transform()->SetEulerAngles({30, 10, 0});
    auto* spin = go->AddComponent<Rotate>();

    engine::Loop::StepFrames(5, 0.1);
    engine::Time::SetTimeScale(0.5f);
    engine::Loop::StepFrames(2, 0.1);

    // Start and Update share the first frame: seven frames add 0.5 + 0.1 seconds of game time.
    EXPECT_NEAR(spin->angle.x, 30, 1e-3f);
    // 0.6 seconds at 100 degrees per second add 60 to the starting 10.
    EXPECT_NEAR(spin->angle.y, 10 + 60, 1e-2f);
    const engine::Vector3 written = go->transform()->eulerAngles();
    EXPECT_NEAR(written.x, 30, 1e-2f);
    EXPECT_NEAR(written.y, 70, 1e-2f);
}

}  // namespace
