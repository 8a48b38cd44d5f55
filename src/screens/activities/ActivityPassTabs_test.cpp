/*
 * Drives three kinds of pass tab through their own cells, buttons and pop-ups, and checks what
 * ends up on screen, in the pass data and in the logged events. A test first sets the pass state
 * (level, bought tiers, taken rewards), then opens a tab with a fixture helper, which binds and
 * shows it at once, then plays time forward and reads the cells. The tabs share one activity and
 * its pass, so a claim made through one tab is visible to the next. Pass data changed directly
 * after a tab is open needs a RefreshPassReward call before the cells are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "config/PassRewardsByPoolConfig.h"
#include "config/PassRewardsPoolConfig.h"
#include "screens/activities/ActivityTabsTest.h"
#include "screens/activities/ElementCombinationActivityNormalPassRewardsItemByDay.h"
#include "screens/activities/ElementCombinationActivityPassRewardsItem.h"
#include "screens/activities/ExComCombinationActivityNormalPassRewardTab.h"
#include "screens/activities/ExComCombinationActivityNormalPassRewardTabByDay.h"
#include "screens/activities/ExComCombinationActivityPassRewardTab.h"
#include "screens/activities/PackRewardSlots.h"
#include "screens/activities/UICombinationActivityBattlePassPopExtraRewardClaim.h"
#include "screens/activities/UICombinationActivityBattlePassPopRewardPreview.h"
#include "screens/activities/UICombinationActivityTaskExtraReward.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/popups/UICongratObtaining.h"

namespace {

using Preview = UICombinationActivityBattlePassPopRewardPreview;
using Cell = ElementCombinationActivityPassRewardsItem;
using DayCell = ElementCombinationActivityNormalPassRewardsItemByDay;

class ActivityPassTabTest : public ActivityTabsTest {
protected:
    // Tabs a test did not open are null and skipped. A tab that the test closed itself is closed
    // again here, so CloseExCom has to bear a second call.
    void TearDown() override {
        for (ActivityPassTab* tab : std::initializer_list<ActivityPassTab*>{plain.get(), normal.get(), byDay.get()})
            if (tab) tab->CloseExCom();
        plain.reset();
        normal.reset();
        byDay.reset();
        // The base fixture goes last, because the tabs hold its activity until they are destroyed.
        ActivityTabsTest::TearDown();
    }
    // Opens the tab in two steps: SetExCom binds the activity, then OnClickPassReward(true) shows
    // it. A second call replaces the first tab, so a reference from an earlier call is dead
    // afterwards.
    ExComCombinationActivityPassRewardTab& Plain() {
        plain = ExComCombinationActivityPassRewardTab::CreateInstance();
        // The callback just counts, so a test compares the number before and after an action.
        plain->SetExCom(
            activity, [this] { ++refreshed; }, nullptr);
        plain->OnClickPassReward(true);
        return *plain;
    }
    ExComCombinationActivityNormalPassRewardTab& Normal() {
        normal = ExComCombinationActivityNormalPassRewardTab::CreateInstance();
        normal->SetExCom(
            activity, [this] { ++refreshed; }, nullptr);
        normal->OnClickPassReward(true);
        return *normal;
    }
    ExComCombinationActivityNormalPassRewardTabByDay& ByDay() {
        byDay = ExComCombinationActivityNormalPassRewardTabByDay::CreateInstance();
        byDay->SetExCom(activity, [this] { ++refreshed; });
        byDay->OnClickPassReward(true);
        return *byDay;
    }
    // Gives null both for a row without a built cell and for a cell of another class, so a
    // non-null result also proves that the list has that row built.
    template <class C = Cell>
    static C* CellOf(ActivityPassTab& tab, int row) {
        return dynamic_cast<C*>(RondixTemplateSource::GetBindElementScript(tab.loop_List.get(), row));
    }
    /// Rows before `n` have every reward taken, so no hint plays over them.
    void TakenBefore(int n) {
        // Writes the flags directly: nothing is credited and no pop-up opens. `n` may not exceed
        // the number of rows in the pass.
        for (int i = 0; i < n; ++i) {
            PoolPassReward& row = Pass().poolPassRewardList[static_cast<std::size_t>(i)];
            row.freeClaimed = true;
            row.vipClaimed = {true, true};
        }
    }
    /// `n` pass levels, as the pop-ups' fixture builds them.
    void Levels(int n) {
        // Three heading lines (names, types, captions) come before the data. Level 2 becomes
        // "2,200,100,2,101;101|102,10;20|2": unlocked at 200, it gives 2 of item 100 free, 10 of
        // item 101 for tier 0, and 20 of 101 with 2 of 102 for tier 1. The semicolon splits tiers,
        // the bar splits items within a tier.
        std::string levels =
            "ID,UnlockValue,FreeAwardID,FreeAwardNum,VipAwardID,VipAwardNum\n"
            "int,int,int list,int list,string list,string list\na,b,c,d,e,f\n";
        for (int k = 1; k <= n; ++k)
            levels += std::to_string(k) + "," + std::to_string(k * 100) + ",100," + std::to_string(k) +
                      ",101;101|102,10;20|" + std::to_string(k) + "\n";
        PassRewardsPoolConfig::SetString(levels);
        PassRewardsPoolConfig::SetValue();
        // The pool's end moves to the last new level before Init, so that Init works from the new
        // table and the new range. Tests set the level and the taken rows after this call.
        PassRewardsByPoolConfig::GetConfigByID(1)->PoolEndID = n;
        Pass().Init();
    }
    static bool On(const auto& part) { return Active(part.get()); }

    // Null until its helper runs; TearDown relies on that.
    std::unique_ptr<ExComCombinationActivityPassRewardTab> plain;
    std::unique_ptr<ExComCombinationActivityNormalPassRewardTab> normal;
    std::unique_ptr<ExComCombinationActivityNormalPassRewardTabByDay> byDay;
    // Shared by the three tabs, so compare it with an earlier value rather than with a fixed
    // number.
    int refreshed = 0;
};

// At level 3 with tier 0 bought, row 0 is open and row 3, which is level 4, is the first locked
// one. Rows count from 0, levels from 1.
TEST_F(ActivityPassTabTest, ARowShowsItsLevelItsLockAndTheMarksOfEachTier) {
    ReachLevel(3);
    Pass().vipPurchased = {true, false};
    TakenBefore(0);
    ExComCombinationActivityPassRewardTab& tab = Plain();
    Play(3);
    Cell* open = CellOf(tab, 0);
    Cell* locked = CellOf(tab, 3);
    ASSERT_TRUE(open && locked);
    EXPECT_EQ(open->text_Lv->text(), "1");
    EXPECT_EQ(open->linkedTrans()->gameObject()->name(), "1") << "a row is named after its level";
    EXPECT_EQ(locked->linkedTrans()->gameObject()->name(), "4");
    EXPECT_EQ(open->free.text_Num->text(), "x1");
    EXPECT_TRUE(On(open->free.recTrans_CanClaim));
    EXPECT_TRUE(On(open->vip[0].recTrans_CanClaim)) << "tier 0 is bought";
    EXPECT_TRUE(On(open->vip[1].recTrans_Lock)) << "tier 1 is not";
    EXPECT_FLOAT_EQ(open->image_Progress->fillAmount(), 1);

    EXPECT_EQ(locked->text_Lv->text(), "4");
    EXPECT_TRUE(On(locked->recTrans_LockMask));
    EXPECT_TRUE(On(locked->recTrans_ProgressBgLock));
    EXPECT_FALSE(On(locked->recTrans_ProgressBgUnlock));
    EXPECT_FLOAT_EQ(locked->image_Progress->fillAmount(), 0);
    EXPECT_TRUE(On(locked->vip[0].recTrans_Lock));
    EXPECT_TRUE(On(locked->vip[1].recTrans_Lock));
    EXPECT_FALSE(On(locked->free.recTrans_Lock)) << "the free reward never shows a lock";
    EXPECT_FALSE(locked->OnClickItemFree()) << "a locked row's icon shows no tooltip";

    ASSERT_TRUE(open->vip[0].button->Press());
    EXPECT_TRUE(Pass().GetPoolPassReward(0)->IsVipClaim(0));
    // The cell is looked up again, as the refresh after a claim may bind the row to another cell.
    EXPECT_TRUE(On(CellOf(tab, 0)->vip[0].recTrans_Claimed));
    EXPECT_TRUE(On(CellOf(tab, 0)->vip[1].recTrans_Lock));
    EXPECT_TRUE(CellOf(tab, 0)->OnClickItemVip(0)) << "a claimed reward's icon shows its tooltip";
    ASSERT_TRUE(CloseRewardPopup());

    ExComCombinationActivityNormalPassRewardTab& other = Normal();
    Play(3);
    // Row 2 is level 3, yet this kind of cell writes 300 where the plain one writes the level.
    EXPECT_EQ(CellOf<ElementCombinationActivityNormalPassRewardsItem>(other, 2)->text_Lv->text(), "300");
}

// The tab lists 30 levels and puts the chest in row 30. With 32 levels reached, 32 - 30 = 2 gives
// "2/5"; with 40 the ten extra levels show as a full "5/5".
TEST_F(ActivityPassTabTest, TheExtraChestCountsTheLevelsBeyondTheCap) {
    const struct {
        int levels;
        const char* shown;
    } cases[] = {{32, "2/5"}, {40, "5/5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        Levels(c.levels);
        ReachLevel(c.levels);
        // Takes the rows below the cap and leaves those beyond it claimable, which is what lights
        // the chest's tip.
        TakenBefore(30);
        ExComCombinationActivityPassRewardTab& tab = Plain();
        Cell* chest = CellOf(tab, 30);
        ASSERT_TRUE(chest) << "nothing to claim below the cap: the list shows its end";
        EXPECT_TRUE(On(chest->recTrans_Chest));
        EXPECT_EQ(chest->linkedTrans()->gameObject()->name(), "Chest");
        EXPECT_FALSE(On(chest->recTrans_Row));
        EXPECT_EQ(chest->text_ChestProgress->text(), c.shown);
        EXPECT_EQ(chest->text_ChestDesc->text(), "每100经验5箱");
        EXPECT_TRUE(On(chest->recTrans_ChestTip)) << "rows beyond the cap wait";
        ASSERT_TRUE(chest->button_Chest->Press());
        EXPECT_TRUE(IsOpen<UICombinationActivityBattlePassPopExtraRewardClaim>());
        // The pop-up is closed and given time to go, and the tab is closed too, before the next
        // case rebuilds the pass levels under them.
        UIManager::Instance().Close(UICombinationActivityBattlePassPopExtraRewardClaim::Path);
        Play(0.5);
        tab.CloseExCom();
    }
}

// Level 5 leaves row 4 open above the tapped row 3, so the test can tell "up to the tapped row"
// from "every open row".
TEST_F(ActivityPassTabTest, ATapClaimsOneTrackOfEveryRowUpToItAndATierNotBoughtOpensItsPreview) {
    ReachLevel(5);
    ExComCombinationActivityPassRewardTab& tab = Plain();
    Play(5);
    Cell* third = CellOf(tab, 3);
    ASSERT_TRUE(third);
    ASSERT_TRUE(third->free.button->Press());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Pass().GetPoolPassReward(i)->freeClaimed, i <= 3) << i;
    // Level k gives k of item 100, so rows 0 to 3 add up to 10.
    EXPECT_EQ(Count(100), 1 + 2 + 3 + 4) << "one reward pop-up, credited in the tap";
    ASSERT_TRUE(CloseRewardPopup());
    // Four rows claimed by one tap log one event, not four.
    ASSERT_EQ(Events("CombinationActivityPassRewardClaim").size(), 1u);
    EXPECT_NE(
        Events("CombinationActivityPassRewardClaim")[0].find(R"("velmora_arg0":4,"velmora_arg1":0,"velmora_arg2":1)"),
        std::string::npos);
    const std::vector<std::string> clicks = Events("ClickBtn");
    ASSERT_FALSE(clicks.empty());
    EXPECT_NE(clicks.back().find("CombinationActivityClaim"), std::string::npos);
    EXPECT_NE(clicks.back().find(Cell::AssetsName), std::string::npos);
    EXPECT_NE(clicks.back().find("_Free"), std::string::npos);

    // Row 6 is level 7, still locked, so the claim is called directly instead of through a button.
    tab.OnClaimPassReward(6, true, -1);
    EXPECT_FALSE(Pass().GetPoolPassReward(6)->freeClaimed) << "a locked row gives nothing";
    // Row 4 is unlocked, so the missing tier is the one reason for the claim to be refused.
    ASSERT_TRUE(CellOf(tab, 4)->vip[1].button->Press());
    EXPECT_NE(Events("ClickBtn").back().find("_Vip11"), std::string::npos) << "the tier button adds its index";
    Preview* preview = Showing<Preview>(Preview::Path);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->idx, 1);
    EXPECT_FALSE(Pass().GetPoolPassReward(4)->IsVipClaim(1));
    EXPECT_EQ(Count(101), 0) << "nothing of the tier is credited";
}

TEST_F(ActivityPassTabTest, WithNothingToHintTheListShowsTheChestOrTheFirstDay) {
    ExComCombinationActivityPassRewardTab& tab = Plain();
    // The list builds cells near the place it shows, so a cell for row 30 means that it went to
    // its end.
    EXPECT_TRUE(CellOf(tab, 30)) << "no row unlocked: the extra chest";
    ExComCombinationActivityNormalPassRewardTabByDay& day = ByDay();
    EXPECT_TRUE(CellOf<DayCell>(day, 0));
}

// The list's content is sized to its rows; still the tab shows the player's level at its
// top, and builds no row before it.
TEST_F(ActivityPassTabTest, ATabOpensAtThePlayersLevelAndBuildsNoRowBeforeIt) {
    // Level 12 is row 11. With rows 0 to 11 taken there is nothing to hint, and the tab's
    // positioning alone decides where the list stands.
    ReachLevel(12);
    TakenBefore(12);
    // Functions rather than tabs, so that each tab opens in its own turn of the loop. The written
    // return type is needed: without it the lambda would return by value, and a tab cannot be
    // copied.
    const std::function<ActivityPassTab&()> tabs[] = {
        [this]() -> ActivityPassTab& { return Plain(); },
        [this]() -> ActivityPassTab& { return Normal(); },
        [this]() -> ActivityPassTab& { return ByDay(); },
    };
    for (std::size_t k = 0; k < std::size(tabs); ++k) {
        SCOPED_TRACE(k);
        ActivityPassTab& tab = tabs[k]();
        Play(0.5);
        RondixRect* list = tab.loop_List.get();
        ASSERT_TRUE(list);
        // A list without a viewport of its own is measured by its own rectangle.
        auto* view = dynamic_cast<engine::UiRect*>(list->m_Viewport ? list->m_Viewport.get() : list->transform());
        const float top = view->WorldRect().yMax();
        // The first row reaching below the view's top edge is the first one the player sees.
        int first = -1;
        // Walks the built rows from the top and stops at the first hit. World coordinates let
        // cells and view be compared although their parents differ.
        for (int row = list->itemTypeStart; row < list->itemTypeEnd && first < 0; ++row) {
            const BaseScrollElement* cell = RondixTemplateSource::GetBindElementScript(list, row);
            const auto* rect = cell ? dynamic_cast<const engine::UiRect*>(cell->linkedTrans()) : nullptr;
            // The half unit of tolerance keeps out a row whose lower edge merely touches the
            // view's top edge.
            if (rect && rect->WorldRect().yMin() < top - 0.5f) first = row;
        }
        EXPECT_EQ(first, 11) << "level 12";
        // Rows 0 to 10 are missing from the content, which leaves totalCount - 11 children.
        EXPECT_EQ(list->m_Content->childCount(), list->totalCount - 11) << "no row before it is built";
    }
}

TEST_F(ActivityPassTabTest, TheHintPlaysOverEachClaimableRowOnceWhileTheListCannotBeDragged) {
    ReachLevel(8);
    // With no tier bought, a row whose free reward is taken has nothing left to claim. That leaves
    // two separate runs, rows 2 to 4 and row 7, so the hint has to cross a gap.
    for (int i : {0, 1, 5, 6}) Pass().GetPoolPassReward(i)->freeClaimed = true;
    ExComCombinationActivityNormalPassRewardTab& tab = Normal();
    // Read before any time is played: the list locks as soon as the tab opens.
    EXPECT_FALSE(tab.loop_List->IsDragable());
    EXPECT_NE(tab.CorCheckCanClaimAni, engine::RoutineHandle{});
    Play(6);
    for (int i : {2, 3, 4, 7}) EXPECT_TRUE(Pass().IsTipClaim(i)) << i;
    EXPECT_FALSE(Pass().IsTipClaim(0));
    EXPECT_TRUE(tab.loop_List->IsDragable());
    // The rows hinted above now count as tipped, so this refresh starts no routine and the handle
    // stays empty.
    tab.RefreshPassReward();
    EXPECT_TRUE(tab.loop_List->IsDragable()) << "a second refresh hints nothing again";
    EXPECT_EQ(tab.CorCheckCanClaimAni, engine::RoutineHandle{});
}

TEST_F(ActivityPassTabTest, AByDayRowShowsItsStripItsLockAndItsClaimButton) {
    PassRewardsPoolConfig* first = PassRewardsPoolConfig::GetConfigByID(1);
    // One string in the list means one tier. Its items and amounts pair up by position: 1 of 100,
    // 2 of 101 and 3000 of 102. This has to be in place before the tab opens and builds its
    // strips.
    first->VipAwardID = {"100|101|102"};
    first->VipAwardNum = {"1|2|3000"};
    // Level 2 opens rows 0 and 1 and leaves row 2, day 3, as the first locked one.
    ReachLevel(2);
    Pass().GetPoolPassReward(1)->freeClaimed = true;
    ExComCombinationActivityNormalPassRewardTabByDay& tab = ByDay();
    Play(3);
    DayCell* strip = CellOf<DayCell>(tab, 0);
    DayCell* freeTaken = CellOf<DayCell>(tab, 1);
    DayCell* locked = CellOf<DayCell>(tab, 2);
    ASSERT_TRUE(strip && freeTaken && locked);
    ASSERT_EQ(strip->vipRewards.size(), 3u);
    EXPECT_EQ(strip->vipRewards[2]->text_Num->text(), "x3000");
    EXPECT_EQ(strip->recTrans_VipStrip->transform()->childCount(), 3);
    EXPECT_TRUE(On(freeTaken->button_Claim)) << "tier 0 not bought: the button stays";
    EXPECT_TRUE(On(locked->text_Unlock));
    EXPECT_EQ(locked->text_Unlock->text(), "第3天开");
    EXPECT_FALSE(On(locked->button_Claim));
    EXPECT_EQ(locked->text_Day->text(), "3");

    // The free reward taken and tier 0 not bought: the claim opens the tier's preview.
    ASSERT_TRUE(freeTaken->button_Claim->Press());
    ASSERT_TRUE(Showing<Preview>(Preview::Path));
    EXPECT_EQ(Showing<Preview>(Preview::Path)->idx, 0);
    UIManager::Instance().Close(Preview::Path);
    Play(0.5);

    // Marks the tier as bought without a purchase, so nothing tells the tab and the test refreshes
    // it itself.
    Pass().vipPurchased = {true};
    tab.RefreshPassReward();
    ASSERT_TRUE(CellOf<DayCell>(tab, 0)->button_Claim->Press());
    EXPECT_TRUE(Pass().GetPoolPassReward(0)->freeClaimed);
    EXPECT_TRUE(Pass().GetPoolPassReward(0)->IsVipClaim(0));
    // Row 0 gives 1 of item 100 free, and the strip's first entry gives 1 more.
    EXPECT_EQ(Count(100), 1 + 1) << "the free coin and the strip's coin in one claim";
    ASSERT_TRUE(CloseRewardPopup());
    DayCell* both = CellOf<DayCell>(tab, 0);
    EXPECT_TRUE(On(both->recTrans_ClaimedLabel));
    EXPECT_FALSE(On(both->button_Claim));
}

TEST_F(ActivityPassTabTest, ABoughtTierIsMarkedAndTheFirstOneBringsTheTasksExtraReward) {
    // The finished and claimed task makes the tasks' extra reward due when a preview opens.
    Complete(7001);
    Pool().GetPoolTask(7001)->isClaim = true;
    ExComCombinationActivityNormalPassRewardTab& tab = Normal();
    // The cases share one tab and one pass, so their order matters. Product 1013 belongs to tier 0
    // and 1016 to tier 1. The first case must leave tier 0 unbought for the second, and the third
    // needs the second's purchase, which is why it brings no extra reward.
    const struct {
        const char* name;
        int tier;
        int product;
        bool marked;
        bool extra;
    } cases[] = {{"another product", 0, 1016, false, false},
                 {"tier 0, none bought before", 0, 1013, true, true},
                 {"tier 1, tier 0 bought before", 1, 1016, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = refreshed;
        ASSERT_TRUE(tab.buyButtons[static_cast<std::size_t>(c.tier)].button->Press());
        Preview* preview = Showing<Preview>(Preview::Path);
        ASSERT_TRUE(preview);
        // Calls what the tab handed to the preview, in place of a real purchase.
        preview->callBack(Product(c.product));
        EXPECT_EQ(Pass().IsVipPurchased(c.tier), c.marked);
        EXPECT_EQ(IsOpen<UICombinationActivityTaskExtraReward>(), c.extra);
        UIManager::Instance().Close(Preview::Path);
        if (c.extra) {
            EXPECT_EQ(refreshed, before) << "the tab refreshes when the extra reward closes";
            Showing<UICombinationActivityTaskExtraReward>(UICombinationActivityTaskExtraReward::Path)->OnClickClaim();
            CloseRewardPopup();
        }
        // Holds for a product that does not match too: it marks nothing, but the tab still
        // refreshes.
        EXPECT_GT(refreshed, before);
        Play(0.5);
    }
    const std::vector<std::string> bought = Events("CombinationActivityPassRewardPurchase");
    // Three purchases, two events: the product that did not match logs none. The first event is
    // therefore tier 0's.
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_NE(bought[0].find(R"("velmora_arg0":0)"), std::string::npos);
    EXPECT_FALSE(On(tab.buyButtons[0].button));
    EXPECT_TRUE(On(tab.recTrans_Owned[0]));
}

TEST_F(ActivityPassTabTest, TheHeaderShowsTheFirstDiscountAndTheCountdownStopsAtZero) {
    // Two discounts are set, one per tier; the header takes the first, 80, and not the lower 60.
    PassRewardsByPoolConfig::GetConfigByID(1)->Discounts = {80, 60};
    ExComCombinationActivityPassRewardTab& tab = Plain();
    EXPECT_EQ(tab.text_Discount->text(), "80%");
    EXPECT_EQ(tab.buyButtons[1].text_Price->text(), "$act.pass.2");
    // Five seconds past the end, the time left is -5, which the countdown must show as 0.
    activity->endTime = TimeTools::GetTimeStamp() - 5;
    tab.Update();
    EXPECT_EQ(tab.text_Timer->text(), TimeTools::GetTimeWithFreeFormat1_Second(0));
}

// The cells here are created directly and belong to the test, so they are destroyed before
// TearDown destroys the tabs they point to.
TEST_F(ActivityPassTabTest, ACellMadeOutsideTheListWiresItsButtonsToItsTab) {
    ReachLevel(2);
    ExComCombinationActivityPassRewardTab& tab = Plain();
    Play(3);
    std::unique_ptr<Cell> cell = Cell::CreateInstance(&tab);
    ASSERT_TRUE(cell && cell->free.button && cell->vip[1].button);
    // The 1 is the row, hence level 2 in the text and row 1 in the claim below.
    MsgArgs row(MsgArgs::Array{0, 1});
    cell->UpdateInfo(&row);
    EXPECT_EQ(cell->text_Lv->text(), "2");
    ASSERT_TRUE(cell->free.button->Press());
    EXPECT_TRUE(Pass().GetPoolPassReward(1)->freeClaimed);
    ASSERT_TRUE(CloseRewardPopup());
    std::unique_ptr<DayCell> day = DayCell::CreateInstance(&ByDay());
    ASSERT_TRUE(day && day->button_Claim);
}

}  // namespace
