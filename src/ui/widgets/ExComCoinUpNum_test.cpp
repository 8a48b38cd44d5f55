/*
 * Checks the life of the floating numbers: `Fly` shows an instance under the given parent, the end
 * of its tween puts it back in the static pool, and a later `Fly` takes it from there. Time moves
 * only through the engine loop, so a number stays in flight until a test steps it.
 */
#include "ui/widgets/ExComCoinUpNum.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "framework/InputControlManager.h"
#include "framework/TimeTools.h"
#include "ui/core/UIManager.h"
#include "ui/core/UiComponents.h"
#include "ui/testing/UiTestBase.h"

namespace {

class ExComCoinUpNumTest : public UiTestBase {
protected:
    void SetUp() override {
        UiTestBase::SetUp();
        UiComponents::Register();
        engine::Screen::SetResolution(1080, 1920);
        InputControlManager::Instance()->Install();
        TimeTools::Instance();  // its tick ends the tweens
        UIManager& m = UIManager::Instance();
        m.LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Get(path); };
        m.Install();
        parent = engine::SceneObject::Create("Bank")->transform();
    }
    static void Run(double seconds) {
        // Small steps let the tweens advance as they would in play; 1.5 seconds comes to about 30
        // steps of 0.05.
        for (double t = 0; t < seconds; t += 0.05) engine::Loop::Step(0.05);
    }
    engine::Transform* parent = nullptr;
};

TEST_F(ExComCoinUpNumTest, NumbersShownTogetherUseTwoInstancesThatBothReturnToThePool) {
    ExComCoinUpNum::Fly(parent, 120);
    ExComCoinUpNum::Fly(parent, 7);
    ASSERT_EQ(parent->childCount(), 2);
    auto* first = parent->GetChild(0)->gameObject();
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(first->transform()->Find("ani/Text_Num")->gameObject()->GetComponent<engine::Text>()->text(), "120");
    // Both numbers are still in flight, and the pool lists idle instances alone.
    EXPECT_TRUE(ExComCoinUpNum::pool.empty());

    Run(1.5);
    ASSERT_EQ(ExComCoinUpNum::pool.size(), 2u);
    EXPECT_FALSE(first->IsActiveSelf());
    // Reuse takes the oldest first and makes nothing new.
    ExComCoinUpNum::Fly(parent, 3);
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_TRUE(first->IsActiveSelf());
}

TEST_F(ExComCoinUpNumTest, ClearDestroysOnlyTheIdleOnes) {
    ExComCoinUpNum::Fly(parent, 1);
    Run(1.5);
    engine::Ref<engine::SceneObject> idle = parent->GetChild(0)->gameObject();
    ExComCoinUpNum::Fly(engine::SceneObject::Create("Other")->transform(), 2);  // takes the idle one
    ExComCoinUpNum::Fly(parent, 3);                                            // a new one
    // Both numbers are in flight and the pool is empty, so this call has nothing to destroy.
    ExComCoinUpNum::Clear();
    // A frame passes before the check, so a destroy put off until the end of a frame would show in
    // `idle`.
    engine::Loop::Step(0.05);
    EXPECT_TRUE(idle);
    Run(1.5);
    ASSERT_EQ(ExComCoinUpNum::pool.size(), 2u);
    ExComCoinUpNum::Clear();
    engine::Loop::Step(0.05);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(ExComCoinUpNum::pool.empty());
}

}  // namespace
