// The map's openings of the expedition's pop-ups, with the pop-ups themselves.
#include <gtest/gtest.h>

#include "screens/instances/ExpeditionInstanceMapMgr.h"
#include "screens/instances/expedition/ExpeditionPopupTest.h"
#include "screens/instances/expedition/UIExpeditionInstanceDoctor.h"
#include "screens/instances/expedition/UIExpeditionInstanceFail.h"
#include "screens/instances/expedition/UIExpeditionInstanceHR.h"
#include "screens/instances/expedition/UIExpeditionInstanceSpring.h"
#include "screens/instances/expedition/UIExpeditionInstanceWarning.h"
#include "screens/instances/expedition/UIExpeditionInstanceWin.h"

namespace {

using MapMgr = ExpeditionInstanceMapMgr;

// Clicks points on the real map and checks which pop-up opens, stepping the loop by hand so that
// walks and tweens can run.
class ExpeditionMapPopupsTest : public ExpeditionPopupTest {
protected:
    static MapMgr& Map() { return MapMgr::Instance(); }
    /// The left child of the point the player stands on, made a point of `type`.
    static ExpeditionInstanceMapPoint& Next(ExpeditionMapPointType type) {
        // The map need not hold a point of the wanted type, since the left child's data is simply
        // overwritten. Needs curMapPoint set; at() throws if the child's key is not in
        // MapPointsDic.
        const ExpeditionMapPoint* cur = Map().curMapPoint->Data();
        ExpeditionInstanceMapPoint& next = *Map().MapPointsDic.at(ExpeditionMapPoint::JointKey(cur->ChildRow(), cur->LChildColum()));
        next.Data()->Type = type;
        return next;
    }
    // 25 frames of 0.05 s, 1.25 s in all, for the player to reach the point.
    static void Walk() { engine::Loop::StepFrames(25, 0.05); }
};

// Visits two points in a row, so the spring also has to close before the walk to the post station.
TEST_F(ExpeditionMapPopupsTest, ASpringAndAPostStationOpenTheirPopUps) {
    Seat({{1001, 20}});
    ASSERT_TRUE(Map().curMapPoint);
    Next(ExpeditionMapPointType::Spring).OnClick();
    Walk();
    auto* spring = dynamic_cast<UIExpeditionInstanceSpring*>(UIManager::Instance().GetUIByName(UIExpeditionInstanceSpring::Path));
    ASSERT_TRUE(spring && spring->IsShowing());
    spring->ClickSure();
    // 2.5 s, twice a walk, before the spring is expected to be gone.
    engine::Loop::StepFrames(50, 0.05);
    EXPECT_FALSE(Showing(UIExpeditionInstanceSpring::Path));

    // Next reads curMapPoint again, so this is a child of the point the player stands on by now.
    Next(ExpeditionMapPointType::PostStation).OnClick();
    Walk();
    EXPECT_TRUE(Showing(UIExpeditionInstanceHR::Path));
    EXPECT_FALSE(Logged("cannot open"));
}

// Feeds one battle point a loss and then a win through SetBattleResult, without a fight being
// played.
TEST_F(ExpeditionMapPopupsTest, ABattlePointWithATiredRoleWarnsAndTheResultsOpenTheirPopUpsThenTheDoctor) {
    // 1001 has no stamina and 1002 has 50, so the warning lists 1001 alone and still offers the
    // start.
    Seat({{1001, 0}, {1002, 50}});
    ExpeditionInstanceMapPoint& battle = Next(ExpeditionMapPointType::NorBattle);
    battle.OnClick();
    engine::Loop::StepFrames(4, 0.05);
    auto* warning = dynamic_cast<UIExpeditionInstanceWarning*>(UIManager::Instance().GetUIByName(UIExpeditionInstanceWarning::Path));
    ASSERT_TRUE(warning && warning->IsShowing());
    EXPECT_EQ(warning->m_roleIds, std::vector<int>{1001});
    EXPECT_TRUE(On(warning->button_Start)) << "1002 can still fight";

    // Held by value, so both results and the last check use the same key whatever happens to the
    // point meanwhile.
    const std::string key = battle.Key();
    Map().SetBattleResult(key, false);
    engine::Loop::StepFrames(6, 0.05);
    auto* fail = dynamic_cast<UIExpeditionInstanceFail*>(UIManager::Instance().GetUIByName(UIExpeditionInstanceFail::Path));
    ASSERT_TRUE(fail && fail->IsShowing());
    // The doctor is expected after the fail screen's exit, not straight after the result.
    fail->OnClickExit();
    engine::Loop::StepFrames(10, 0.05);
    EXPECT_TRUE(Showing(UIExpeditionInstanceDoctor::Path)) << "1001 is below the doctor's threshold";
    // Closed here so that the doctor check after the win proves a second opening and not a
    // leftover from the loss.
    UIManager::Instance().Close(UIExpeditionInstanceDoctor::Path, false, false);

    Map().SetBattleResult(key, true);
    engine::Loop::StepFrames(6, 0.05);
    auto* win = dynamic_cast<UIExpeditionInstanceWin*>(UIManager::Instance().GetUIByName(UIExpeditionInstanceWin::Path));
    ASSERT_TRUE(win && win->IsShowing());
    EXPECT_FALSE(win->m_rewards.empty());
    // Claiming the rewards is what moves the progress to this point, so the key is compared only
    // afterwards.
    win->ClickSure();
    engine::Loop::StepFrames(10, 0.05);
    EXPECT_EQ(E().GetCurProPointKey(), key) << "the claim completes the point";
    EXPECT_TRUE(Showing(UIExpeditionInstanceDoctor::Path));
    EXPECT_FALSE(Logged("cannot open"));
}

}  // namespace
