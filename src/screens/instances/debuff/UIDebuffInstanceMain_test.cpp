/*
 * Drives the debuff hub through its own members and checks what its widgets show. The usual path
 * is SetDay to fix how many levels the day has and how many are won, OpenHub to show the screen,
 * then taps or direct calls, and CloseNow at the end. The data sits in shared managers, so the
 * levels must be set before the show or announced through OnLevelDataChanged, while the countdown
 * reads its end time again on its own ticks. The debuff description and the two-level row that
 * opens the hub's tooltip are covered as well.
 */
#include "screens/instances/debuff/UIDebuffInstanceMain.h"

#include <gtest/gtest.h>

#include "battle/level/BattleLevelData.h"
#include "config/ComBuffTP.h"
#include "config/MonthlyCardConfig.h"
#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"
#include "data/battledata/BuffData.h"
#include "data/battledata/LevelDataPool.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/progression/InstanceManager.h"
#include "framework/Formula.h"
#include "screens/instances/debuff/DebuffBuffLook.h"
#include "screens/instances/debuff/DebuffHubTest.h"
#include "screens/instances/debuff/ElementDebuffInstanceLevel.h"

namespace {

using Hub = UIDebuffInstanceMain;

class UIDebuffInstanceMainTest : public DebuffHubTest {
protected:
    // This overload hides the base class's Grey, so the call has to be qualified to reach the one
    // that takes a pointer.
    static bool Grey(const engine::Ref<engine::Image>& image) { return ScreenTestBase::Grey(image.get()); }
};

TEST_F(UIDebuffInstanceMainTest, ShowSelectsTheFirstLevelNotWonAndMarksEverySlot) {
    struct Case {
        int won;
        int selected;
        bool start;
    };
    // With 0 won the hub selects level 1 and with 2 won level 3. With all 5 won no level is next,
    // so the selection falls back to level 1 and the start button is hidden.
    for (const Case c : {Case{0, 1, true}, Case{2, 3, true}, Case{5, 1, false}}) {
        SCOPED_TRACE(c.won);
        SetDay(5, c.won);
        Hub* hub = OpenHub();
        ASSERT_TRUE(hub);
        EXPECT_EQ(hub->curLevel, c.selected);
        EXPECT_EQ(On(hub->btn_Start), c.start);
        EXPECT_EQ(TextOf(hub->text_LevelName), Mode().GetLevelData(c.selected)->LevelName());
        // Ids start at 1, so after 2 wins the first open level is 3; -1 means that nothing is left
        // to win.
        const int first = c.won < 5 ? c.won + 1 : -1;
        for (int i = 0; i < Hub::SlotCount; ++i) {
            SCOPED_TRACE(i);
            const Hub::LevelSlot& slot = hub->slots[static_cast<std::size_t>(i)];
            const bool won = i < c.won;
            EXPECT_TRUE(On(slot.button));
            EXPECT_EQ(Grey(slot.levelBg), won);
            EXPECT_EQ(On(slot.complete), won);
            // A lock needs a level that is neither won nor the next one. After 2 wins slots 0 and
            // 1 are complete, slot 2 is open, and slots 3 and 4 are locked; after 5 wins no slot
            // is.
            EXPECT_EQ(On(slot.lockBg), first != -1 && !won && i + 1 != first);
            EXPECT_EQ(On(slot.boss), i == 4) << "the day's last level";
            EXPECT_EQ(TextOf(slot.levelName), Mode().GetLevelData(i + 1)->LevelName());
        }
        CloseNow(Hub::Path);
        EXPECT_EQ(hub->curLevel, -1) << "chosen anew at the next show";
    }
}

// Level 1 is won, so level 2 alone may be started. Slot 3 is locked, yet its tap still selects
// level 4, because a lock does not block inspection.
TEST_F(UIDebuffInstanceMainTest, AnyLevelCanBeInspectedButOnlyTheFirstNotWonOffersTheStart) {
    SetDay(5, 1);
    Hub* hub = OpenHub();
    ASSERT_TRUE(hub);
    ASSERT_EQ(hub->curLevel, 2);
    for (int slot : {0, 3, 1}) {
        Tap(hub->slots[static_cast<std::size_t>(slot)].button);
        EXPECT_EQ(hub->curLevel, slot + 1);
        EXPECT_EQ(On(hub->btn_Start), slot == 1) << slot;
        EXPECT_EQ(hub->buffList->totalCount, 2);
    }
    // Changes level 4 alone to a single debuff, so a count of 1 instead of 2 shows that the list
    // is read from the selected level.
    Mode().GetLevelData(4)->buffIds = {3008};
    Tap(hub->slots[3].button);
    EXPECT_EQ(hub->buffList->totalCount, 1) << "the selected level's own debuffs";

    // The next day's levels arrive while the hub is open: the selected id stays.
    SetDay(5, 0);
    // The event redraws the open hub. With no wins level 1 is next, so the kept selection of level
    // 4 has no start button, slot 2 (level 3) is locked and slot 0 loses its complete mark.
    Mode().OnLevelDataChanged.Invoke();
    EXPECT_EQ(hub->curLevel, 4);
    EXPECT_FALSE(On(hub->btn_Start));
    EXPECT_TRUE(On(hub->slots[2].lockBg));
    EXPECT_FALSE(On(hub->slots[0].complete));

    CloseNow(Hub::Path);
    // The subscription has to end with the close, or new levels would redraw a hub that is not
    // showing.
    EXPECT_FALSE(Mode().OnLevelDataChanged.HasSubscribers());
}

TEST_F(UIDebuffInstanceMainTest, ADayWithFewerLevelsHidesTheMissingSlotsAndAMissingSelection) {
    SetDay(2, 0);
    Hub* hub = OpenHub();
    ASSERT_TRUE(hub);
    for (int i = 0; i < Hub::SlotCount; ++i) EXPECT_EQ(On(hub->slots[static_cast<std::size_t>(i)].button), i < 2) << i;
    EXPECT_FALSE(On(hub->slots[1].boss)) << "the boss is the table's last level, not the list's";

    // The selected level is gone from the day's new list.
    Tap(hub->slots[1].button);
    // Only level 1 remains while level 2 is selected. The redraw keeps the id but must cope with
    // finding no level for it: empty name, empty lists and no start button.
    SetDay(1, 0);
    Mode().OnLevelDataChanged.Invoke();
    EXPECT_EQ(hub->curLevel, 2);
    EXPECT_FALSE(On(hub->btn_Start));
    EXPECT_EQ(TextOf(hub->text_LevelName), "");
    EXPECT_EQ(hub->buffList->totalCount, 0);
    EXPECT_EQ(hub->rewardList->totalCount, 0);

    CloseNow(Hub::Path);
    // A day without levels still selects id 1, the same fallback as when every level is won.
    SetDay(0, 0);
    hub = OpenHub();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->curLevel, 1);
    EXPECT_FALSE(On(hub->btn_Start));
}

TEST_F(UIDebuffInstanceMainTest, DebuffAndRewardCellsShowTheSelectedLevelAndADebuffTapOpensTheTooltipAwayFromTheEdge) {
    Hub* hub = OpenHub();
    ASSERT_TRUE(hub && hub->exCom_BuffInfo);
    // Each reward is a pair, checked below as item id first and amount second.
    const auto& rewards = Mode().GetLevelData(1)->RewardList();
    ASSERT_FALSE(rewards.empty());
    ASSERT_EQ(hub->rewardList->totalCount, static_cast<int>(rewards.size()));
    auto* reward = CellAt<ElementDebuffInstanceReward>(hub->rewardList.get(), 0);
    ASSERT_TRUE(reward && reward->exCom_ItemIcon);
    EXPECT_EQ(TextOf(reward->text_Num), std::to_string(rewards[0].second));
    EXPECT_EQ(reward->exCom_ItemIcon->_id, rewards[0].first);

    // Row 1 is the second debuff of the list, so the tooltip must carry id 3007 and not the 3006
    // of row 0.
    auto* buff = CellAt<ElementDebuffInstanceBuff>(hub->buffList.get(), 1);
    ASSERT_TRUE(buff && buff->image_BuffIcon);
    EXPECT_NE(buff->image_BuffIcon->sprite(), nullptr);
    EXPECT_FALSE(On(hub->exCom_BuffInfo->recTrans));
    Tap(buff->button_BuffIcon);
    ExComBuffInfo& tip = *hub->exCom_BuffInfo;
    EXPECT_TRUE(On(tip.recTrans));
    EXPECT_EQ(tip._id, 3007);
    EXPECT_EQ(TextOf(tip.text_Name), "Buff 7");
    EXPECT_EQ(TextOf(tip.text_Des), DebuffBuffLook::Description(3007));

    // The side is chosen by comparing x with the root's own x. A point 100 to the left gives
    // corner 0, so the tooltip extends to the right; 100 to the right gives corner 1. The exact
    // middle counts as the right half.
    const float rootX = hub->RootTrans()->position().x;
    struct Case {
        float x;
        float corner;
    };
    for (const Case c : {Case{rootX - 100, 0}, Case{rootX + 100, 1}, Case{rootX, 1}}) {
        hub->ShowExComBuffInfo(3006, c.x, 40);
        EXPECT_EQ(tip.recTrans->pivot(), (engine::Vector2{c.corner, 1})) << c.x;
        EXPECT_EQ(tip.recTrans->anchorMin(), (engine::Vector2{c.corner, 1}));
        EXPECT_EQ(tip.icon_Arrow->anchorMin(), (engine::Vector2{c.corner, 1}));
        // The point must come out as given for either corner, although pivot and anchors change
        // with it.
        EXPECT_FLOAT_EQ(tip.recTrans->position().x, c.x);
        EXPECT_FLOAT_EQ(tip.recTrans->position().y, 40);
    }
    Tap(tip.button_Close);
    EXPECT_FALSE(On(tip.recTrans));
    EXPECT_EQ(tip._id, -1);
    hub->ShowExComBuffInfo(3006, 0, 0);
    hub->RefreshUI();
    EXPECT_FALSE(On(tip.recTrans)) << "every redraw hides it";
}

TEST_F(UIDebuffInstanceMainTest, TheDescriptionFillsTheFirstLevelTextAndReturnsItsCopyOnce) {
    // The expected texts below are those of this language, so it is set before the first
    // description is built.
    Formula::SetCurLang("CN");
    // Debuff 3006 shows its life time; 3008 shows nothing.
    BuffManager::Instance().BuffDataDic.Item(3008)->IsShowLifeTime = false;
    EXPECT_EQ(DebuffBuffLook::Description(3006), "效果提升2");
    EXPECT_EQ(DebuffBuffLook::Description(3008), "效果提升{0}");
    // A description works on a pooled copy of the buff data. One spare per id after one call each
    // means that the copy went back, and the error check below that it did not go back twice.
    EXPECT_EQ(LevelDataPool<BuffData>::SpareCount(3006), 1u);
    EXPECT_EQ(LevelDataPool<BuffData>::SpareCount(3008), 1u);
    EXPECT_EQ(DebuffBuffLook::Description(999), "") << "a buff the table lacks";
    EXPECT_EQ(ErrorsWith("returned twice"), 0);
}

TEST_F(UIDebuffInstanceMainTest, TheMonthlyCardOfferShowsWithItsBuffOrWithTheCardOfSlotTwoOnOffer) {
    // Defines one buff, 904, whose BuffValue of 0.5 is the text value expected in the last case.
    CommonBuffConfig::SetString(
        "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
        "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n904,x,12,-1,-1,0.5,0,0,0\n");
    MonthlyCardManager& cards = MonthlyCardManager::Instance();
    cards.SwitchToCloudData();
    struct Case {
        const char* name;
        bool buff, cardsInstalled, remoteHides, shown;
        const char* value;
    };
    // The order matters: the loop adds the buff but does not take it away again, so the case that
    // needs it comes last.
    const Case cases[] = {
        {"no buff, no card", false, false, false, false, ""},
        {"card of slot 2 hidden by the remote switch", false, true, true, false, ""},
        {"card of slot 2 on offer", false, true, false, true, "0"},
        {"the buff alone", true, false, true, true, "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.buff) BuffManager::Instance().AddComBuff(904);
        // Slots count from 0, so MonthlyCardSlot 2 picks card 90 from this list.
        cards.MonthlyCardIDList = c.cardsInstalled ? std::vector<int>{13, 80, 90, 10} : std::vector<int>{};
        // Card 90's function is unlocked in both card cases, which leaves the remote switch as the
        // difference between hidden and shown.
        if (c.cardsInstalled) OpenFuncManager::Instance().UnlockFuncID(MonthlyCardConfig::GetConfigByID(90)->FuncID);
        CommonData::Instance->IsHideNewMonthlyCardFunc = c.remoteHides;
        Hub* hub = OpenHub();
        ASSERT_TRUE(hub && hub->exCom_MonthlyCardUp);
        ExComMonthlyCardUp& card = *hub->exCom_MonthlyCardUp;
        EXPECT_EQ(On(card.recTrans), c.shown);
        if (c.shown) {
            // Without the buff the offer is worded with 0; with it, with the buff's own value.
            EXPECT_EQ(TextOf(card.text_Des), Formula::FormatLanguage(Hub::MonthlyCardText, c.value));
            EXPECT_EQ(card.buffTp, static_cast<int>(ComBuffTP::Debuff_Up));
            EXPECT_EQ(card.relativeMouthlyCardIds, (std::vector<int>{90, 100}));
            EXPECT_FALSE(card.clickCallBack);
        }
        CloseNow(Hub::Path);
    }
}

TEST_F(UIDebuffInstanceMainTest, TheCountdownTicksEverySecondAndNeverGoesBelowZero) {
    Hub* hub = OpenHub();
    ASSERT_TRUE(hub);
    // The end lies 5 seconds in the past, so the raw remainder is negative and has to be shown as
    // 0.
    Mode().Data().refreshLevelEndTimeStamp = TimeTools::GetTimeStamp() - 5;
    hub->SetTimer();
    EXPECT_EQ(TextOf(hub->text_Timer), TimeTools::GetTimeWithFreeFormat(0));
    Mode().Data().refreshLevelEndTimeStamp = TimeTools::GetTimeStamp() + 65;
    // The new end time is already stored, but the text stays at 0 until a full second has been
    // played.
    Play(0.5);
    EXPECT_EQ(TextOf(hub->text_Timer), TimeTools::GetTimeWithFreeFormat(0)) << "not yet a second";
    // Brings the total to 1.2 seconds, past the first tick. The text is only compared with the one
    // for 0, since the exact remainder depends on when the clock is read.
    Play(0.7);
    const std::string ticked = TextOf(hub->text_Timer);
    EXPECT_NE(ticked, TimeTools::GetTimeWithFreeFormat(0));
    CloseNow(Hub::Path);
    // An end time of over an hour would change the text visibly if a tick still ran, and 1.5
    // seconds is long enough for one.
    Mode().Data().refreshLevelEndTimeStamp = TimeTools::GetTimeStamp() + 3725;
    Play(1.5);
    EXPECT_EQ(TextOf(hub->text_Timer), ticked) << "stopped with the hub";
}

TEST_F(UIDebuffInstanceMainTest, TheInstanceEntryAndTheBattlesExitBothOpenTheHub) {
    InstanceManager::Instance().OnClickDebuffInstance();
    auto* hub = dynamic_cast<Hub*>(UIManager::Instance().GetUIByName(Hub::Path));
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->IsShowing());
    CloseNow(Hub::Path);
    ASSERT_FALSE(hub->IsShowing());

    // Runs the battle's exit callback directly, without a battle. It must bring back the same hub
    // object that was closed above.
    auto data = BattleLevelData::CreateDebuffInstanceBattleLevelData(
        std::make_shared<DebuffInstanceLevelData>(*Mode().GetLevelData(1)));
    data->onExit(*data);
    EXPECT_TRUE(hub->IsShowing());
}

// The start button leads to the line-up, whose own start button is the one that installs a battle.
TEST_F(UIDebuffInstanceMainTest, TheButtonsOpenTheIntroductionTheLineUpAndLeaveForTheTopBar) {
    Hub* hub = OpenHub();
    ASSERT_TRUE(hub);
    Tap(hub->button_Introduce);
    EXPECT_TRUE(Showing(Hub::IntroducePath));
    Tap(hub->btn_Start);
    EXPECT_TRUE(Showing(Hub::RoleArrayPath));
    Tap(hub->button_Return);
    Play(0.5);
    EXPECT_FALSE(hub->IsShowing());
}

TEST_F(UIDebuffInstanceMainTest, TheTwoLevelRowShowsItsLevelsAndOpensTheHubsTooltip) {
    // Row r holds levels 2r + 1 and 2r + 2. With three levels, row 0 shows levels 1 and 2, and row
    // 1 shows level 3 and hides its second half.
    SetDay(3, 1);
    SpawnManager::Instance().CreatePool(ElementDebuffInstanceLevel::AssetsName, "UI", 0);
    auto row = ElementDebuffInstanceLevel::CreateInstance();
    ASSERT_TRUE(row);
    struct Case {
        int r;
        bool second;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.r);
        MsgArgs args(MsgArgs::Array{0, c.r});
        row->UpdateInfo(&args);
        EXPECT_TRUE(On(row->items[0].root));
        EXPECT_EQ(On(row->items[1].root), c.second) << "level 4 is not in the list";
    }
    // Fills the same object with row 0 again after row 1, so the half that was hidden has to come
    // back.
    MsgArgs first(MsgArgs::Array{0, 0});
    row->UpdateInfo(&first);
    const auto& one = row->items[0];
    const auto& two = row->items[1];
    EXPECT_TRUE(On(one.complete));
    EXPECT_FALSE(On(one.lockBg));
    EXPECT_FALSE(On(one.levelSelect));
    EXPECT_TRUE(On(two.levelSelect)) << "level 2 is the first not won";
    EXPECT_FALSE(On(two.lockBg));
    EXPECT_EQ(TextOf(two.name), Mode().GetLevelData(2)->LevelName());
    EXPECT_EQ(two.buffList->totalCount, 2);

    auto* icon = CellAt<ElementDebuffInstanceBuff>(two.buffList.get(), 0);
    ASSERT_TRUE(icon);
    Tap(icon->button_BuffIcon);  // the hub is not showing: nothing
    Hub* hub = OpenHub();
    ASSERT_TRUE(hub);
    // The same icon now finds the hub showing and opens the hub's tooltip, with the debuff of its
    // own row 0.
    Tap(icon->button_BuffIcon);
    EXPECT_TRUE(On(hub->exCom_BuffInfo->recTrans));
    EXPECT_EQ(hub->exCom_BuffInfo->_id, 3006);
}

}  // namespace
