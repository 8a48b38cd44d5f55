/*
 * Checks the text and the flight of the stamina cost widget over two calls on one instance.
 */
#include "screens/instances/ExComPhysicalSub.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

using ExComPhysicalSubTest = ScreenTestBase;

TEST_F(ExComPhysicalSubTest, ShowsTheCostNegatedAndRestartsItsFlightOnEveryCall) {
    std::unique_ptr<ExComPhysicalSub> flyOut = ExComPhysicalSub::CreateInstance();
    ASSERT_TRUE(flyOut && flyOut->text_Num);
    engine::Transform* ani = flyOut->recTrans->Find("Root/Ani");
    ASSERT_TRUE(ani);
    const float start = ani->position().y;

    flyOut->SetExCom(5);
    EXPECT_EQ(flyOut->text_Num->text(), "-5");
    // Eight steps of 0.05 make 0.4 seconds, which leaves the flight under way.
    engine::Loop::StepFrames(8, 0.05);
    const float halfway = ani->position().y;
    EXPECT_NE(halfway, start) << "the number flies up";

    flyOut->SetExCom(0);
    EXPECT_EQ(flyOut->text_Num->text(), "0") << "no sign on a free battle";
    engine::Loop::StepFrames(8, 0.05);
    // After the same 0.4 seconds the height must match the first run; a tween that had merely
    // carried on would be 0.8 seconds in and stand elsewhere.
    EXPECT_FLOAT_EQ(ani->position().y, halfway) << "restarted from the beginning, not carried on to the end";
    flyOut->CloseExCom();
    EXPECT_EQ(flyOut->text_Num->text(), "0");
}

}  // namespace
