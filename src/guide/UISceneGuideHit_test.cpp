/*
 * Drives the hint screen through UIManager, real button presses and loop steps, and reads back
 * three things: which panels are active, the tap counter and the global time scale. The time scale
 * is how the tests tell a paused battle (0) from a running one (above 0).
 */
#include "guide/UISceneGuideHit.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "guide/GuideTestKit.h"

namespace {

class UISceneGuideHitTest : public guidetest::GuideScreensTest {
protected:
    // The scale is set to 1 before the show, so a 0 read afterwards can only come from opening the
    // screen.
    UISceneGuideHit& Show() {
        engine::Time::SetTimeScale(1);
        UIManager::Instance().Show(UISceneGuideHit::Path);
        engine::Loop::Step(0.05);
        return *dynamic_cast<UISceneGuideHit*>(UIManager::Instance().GetUIByName(UISceneGuideHit::Path));
    }
    // An unbound panel reads as false, the same as a hidden one.
    static std::vector<bool> Panels(const UISceneGuideHit& hit) {
        std::vector<bool> on;
        for (const auto& p : hit.recTrans_HitArray) on.push_back(p && p->gameObject()->IsActiveSelf());
        return on;
    }
};

TEST_F(UISceneGuideHitTest, PanelsFollowTheTapsOverAPausedBattleThenTheFourthResumesAndCloses) {
    UISceneGuideHit& hit = Show();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Panels(hit), std::vector<bool>({true, false, false, false}));
    const std::vector<bool> after[] = {{false, true, false, false}, {false, false, true, false}, {false, false, false, true}};
    for (const auto& expected : after) {
        hit.button_Next->Press();
        EXPECT_EQ(Panels(hit), expected);
        EXPECT_EQ(engine::Time::timeScale(), 0);
    }
    hit.button_Next->Press();
    EXPECT_GT(engine::Time::timeScale(), 0);
    EXPECT_EQ(hit.clickIndex, 4);
    // A tap before the screen is gone changes nothing.
    hit.button_Next->Press();
    EXPECT_EQ(hit.clickIndex, 4);
    engine::Loop::Step(0.05);
    EXPECT_FALSE(hit.IsShowing());

    // Shown again, it starts over at the first panel.
    UISceneGuideHit& again = Show();
    // The same object comes back, so the restart at panel one has to come from the show, not from
    // construction.
    EXPECT_EQ(&again, &hit);
    EXPECT_EQ(hit.clickIndex, 0);
    EXPECT_EQ(Panels(hit), std::vector<bool>({true, false, false, false}));
}

// One tap of four leaves the hints unfinished, so here the resume must come from the close itself.
TEST_F(UISceneGuideHitTest, ClosedAnotherWayItStillResumesTheBattle) {
    UISceneGuideHit& hit = Show();
    hit.button_Next->Press();
    UIManager::Instance().Close(UISceneGuideHit::Path, false, true, false);
    engine::Loop::Step(0.05);
    EXPECT_FALSE(hit.IsShowing());
    EXPECT_GT(engine::Time::timeScale(), 0);
}

}  // namespace
