/*
 * Checks how the floating wood numbers share one static pool: they return to it after flying, are
 * reused from it, and survive a clear while in flight.
 */
#include "screens/community/ExComWoodUpNum.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

class ExComWoodUpNumTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        InstallScreens();
        parent = engine::SceneObject::Create("Woodshed")->transform();
    }
    engine::Transform* parent = nullptr;
};

TEST_F(ExComWoodUpNumTest, ClearDestroysTheIdleNumbersAndTheFlyingOneComesBackToTheEmptiedPool) {
    for (int i = 0; i < 4; ++i) ExComWoodUpNum::Fly(parent, i);
    ASSERT_EQ(parent->childCount(), 4);
    // The loop flies 0 to 3, so the fourth child reads 3.
    EXPECT_EQ(parent->GetChild(3)->Find("ani/Text_Num")->gameObject()->GetComponent<engine::Text>()->text(), "3");
    // Long enough for all four to finish and become idle.
    Play(1.5);
    ASSERT_EQ(ExComWoodUpNum::pool.size(), 4u);
    engine::Ref<engine::SceneObject> flying = parent->GetChild(0)->gameObject();
    ExComWoodUpNum::Fly(parent, 5);  // takes the oldest idle one
    EXPECT_EQ(parent->childCount(), 4) << "nothing new while one is idle";
    ExComWoodUpNum::Clear();
    engine::Loop::Step(0.05);
    // Four children less the three idle ones; the flying number was out of the pool, so `Clear`
    // did not reach it.
    EXPECT_EQ(parent->childCount(), 1) << "three destroyed";
    EXPECT_TRUE(flying);
    Play(1.5);
    // The survivor puts itself back when its flight ends, taking the emptied pool from 0 to 1.
    ASSERT_EQ(ExComWoodUpNum::pool.size(), 1u);
    EXPECT_FALSE(flying->IsActiveSelf());
}

}  // namespace
