/*
 * Drives a real trial tab over a sample activity and checks what the player sees and what gets
 * recorded. The fixture installs the tables, fresh records and pop-up screens first, then creates
 * the tab and binds the activity to it. The tests change the day's counts on the activity's own
 * trial record, call the tab or press its buttons, and read back widgets, item counts and logged
 * events. A claim is followed through to the closing of its reward pop-up, because one event is
 * sent only then.
 */
#include "screens/activities/ExComCombinationActivityTrialTab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/activities/TrialLevel.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Transform.h"
#include "resources/SpawnManager.h"
#include "screens/activities/ActivitiesScreenSlots.h"
#include "screens/activities/ActivityTestKit.h"
#include "screens/activities/TrialTestTables.h"
#include "ui/testing/PaidScreenTestBase.h"
#include "ui/RoleModelStage.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/core/UIClassRegistry.h"

namespace {

inline constexpr char RoleLevelPath[] = "Prefabs/UI/Role/Canvas_RoleLevelChild";
using RoleLevelProbe = ScreenProbe<RoleLevelPath>;

class TrialTabTest : public PaidScreenTestBase {
protected:
    void SetUp() override {
        PaidScreenTestBase::SetUp();
        SetLanguages("700101,阿福,,,,,\n4101,前排,,,,,\n");
        SetTrialTables();
        ActivityTestKit::FreshRecords();
        activity = ActivityTestKit::SampleActivity(86400);
        SpawnManager::Instance().CreatePool(ElementCombinationActivityTrialReward::AssetsName, "UI", 0);
        // The probe's list is static and outlives a test, so it is emptied here; otherwise the
        // size check on it would count screens opened by an earlier test.
        RoleLevelProbe::shown.clear();
        UIClassRegistry::Add<RoleLevelProbe>("", "RoleLevelProbe");
        ActivitiesScreenSlots::Regist();
        InstallAwardScreens();
        tab = ExComCombinationActivityTrialTab::CreateInstance();
        ASSERT_TRUE(tab);
        // Counts the refreshes through the tab's callback; binding comes after the tables and
        // records above are in place.
        tab->SetExCom(activity, [this] { ++refreshed; });
    }
    void TearDown() override {
        // The tab goes first, while the activity and the base fixture's services still exist.
        tab.reset();
        activity.reset();
        TaskByPoolManager::Instance().Uninstall();
        PaidScreenTestBase::TearDown();
    }
    TrialLevel& Trial() const { return *activity->FuncTrial(); }
    // Reads the object's own active flag; a null widget counts as hidden.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->IsActiveSelf(); }
    /// "<claim><challenge><received>".
    std::string Buttons() const {
        auto bit = [](bool on) { return on ? '1' : '0'; };
        return {bit(Shown(tab->button_Claim.get())), bit(Shown(tab->button_Challenge.get())),
                bit(Shown(tab->recTrans_Received.get()))};
    }

    std::shared_ptr<ZarnetCombinationActivity> activity;
    std::unique_ptr<ExComCombinationActivityTrialTab> tab;
    int refreshed = 0;
};

// Each row gives the battles, clears and claims of the day and the expected flags in the order of
// Buttons(). With 2 battles, 3 clears and 2 claims a clear is still unclaimed, yet the result is
// "011": the used-up claims show the received mark and no longer block the challenge.
TEST_F(TrialTabTest, TheButtonsFollowTheDaysCounts) {
    const struct {
        int battles, clears, claims;
        const char* buttons;
        const char* why;
    } cases[] = {
        {0, 0, 0, "010", "battles left, nothing to claim"},
        {1, 1, 0, "100", "a clear must be claimed before the next challenge"},
        {3, 0, 0, "000", "no battle left"},
        {2, 1, 1, "010", "the clear is claimed"},
        {2, 3, 2, "011", "the day's claims are used: no claim for the third clear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Trial().dailyBattleCount = c.battles;
        Trial().dailyCompleteLevelCount = c.clears;
        Trial().dailyClaimRewardCount = c.claims;
        // Drops refreshes counted by the binding or by the previous row, so that one show of the
        // tab must give exactly one callback.
        refreshed = 0;
        tab->OnClickTrial(true);
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(refreshed, 1);
    }
    tab->OnClickTrial(false);
    EXPECT_FALSE(tab->recTrans->gameObject()->IsActiveSelf());
}

TEST_F(TrialTabTest, AClaimIsCountedAndCreditedBeforeTheRewardShows) {
    Trial().dailyBattleCount = 1;
    Trial().dailyCompleteLevelCount = 1;
    tab->RefreshTrial();
    // Both reward items start from zero, so the counts read after the claim are the reward itself:
    // 50 and 5.
    ItemManager::Instance().Item().SetItem(101, 0);
    ItemManager::Instance().Item().SetItem(102, 0);
    tab->button_Claim->onClick().Invoke();
    EXPECT_EQ(Trial().dailyClaimRewardCount, 1);
    EXPECT_EQ(Count(101), 50);
    EXPECT_EQ(Count(102), 5);
    EXPECT_EQ(Buttons(), "010") << "refreshed at once";
    EXPECT_TRUE(Events("TrialBattleSuccessReward").empty()) << "sent when the reward pop-up closes";

    // Calls the handler directly, since the claim button is hidden by now. With 1 clear and 1
    // claim the handler itself must refuse, so item 101 stays at 50.
    tab->OnClickClaim();
    EXPECT_EQ(Count(101), 50) << "no clear left to claim";
    ASSERT_TRUE(CloseRewardPopup());
    const std::vector<std::string> claims = Events("TrialBattleSuccessReward");
    // One event for two claim calls: the refused one leaves no trace.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_NE(claims[0].find("\"velmora_arg0\":1"), std::string::npos) << claims[0];
    EXPECT_EQ(Events("GetItem").size(), 2u);
    const auto at = [this](const std::string& key) {
        // Gives the position of the first event that starts with the key, or the list's size when
        // there is none.
        return std::find_if(events.begin(), events.end(), [&](const std::string& e) { return e.starts_with(key); }) -
               events.begin();
    };
    EXPECT_LT(at("GetItem"), at("TrialBattleSuccessReward"));
}

TEST_F(TrialTabTest, ShowsTheFeaturedRoleAndOneClearsReward) {
    tab->OnClickTrial(true);
    EXPECT_EQ(tab->text_Name->text(), "阿福");
    EXPECT_EQ(tab->text_Type->text(), "前排");
    ASSERT_EQ(tab->recTrans_RolePivot->childCount(), 1);
    engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(tab->recTrans_RolePivot->GetChild(0)->gameObject());
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->CurrentName(), "idle");
    ASSERT_EQ(tab->rewardList.Rows().size(), 2u);
    EXPECT_EQ(tab->rewardList.Rows()[0].text, "x50");
    // Row 1 is the second reward; its bound cell must carry the same item and count as the data
    // behind it.
    auto* cell = dynamic_cast<ElementPassPopRewardCell*>(
        RondixTemplateSource::GetBindElementScript(tab->rewardList.list.get(), 1));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->exCom_ItemIcon->_id, 102);
    EXPECT_EQ(cell->text_Num->text(), "x5");

    tab->button_RoleInfo->onClick().Invoke();
    ASSERT_EQ(RoleLevelProbe::shown.size(), 1u) << "1001 has no skill evolution";
    EXPECT_EQ(std::any_cast<int>(RoleLevelProbe::shown[0].at(0)), 1001);
    EXPECT_TRUE(std::any_cast<bool>(RoleLevelProbe::shown[0].at(1)));
}

}  // namespace
