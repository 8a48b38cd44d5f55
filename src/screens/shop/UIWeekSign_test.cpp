/*
 * Runs the sign-in screen on a three-row table with a clock the tests set themselves. The fixture
 * records the top bar messages and statistics events as plain strings, and States() packs the
 * visible day marks into one more, so a test can compare a whole situation at once. Tests open the
 * screen, press its buttons, end the reward pop-up and move the clock, then check the balance, the
 * saved record and the marks. Moving the clock and raising the new-day event are separate steps.
 */
#include "screens/shop/UIWeekSign.h"

#include <gtest/gtest.h>

#include "config/ItemConfig.h"
#include "config/WeekSignConfig.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/IconSprites.h"
#include "data/shop/WeekSignManager.h"
#include "engine/platform/SystemClock.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "platform/SdkStatisticManager.h"
#include "screens/shop/ShopScreenSlots.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/popups/UICongratObtaining.h"

namespace {

// A UTC midnight, with the local zone at UTC, so day starts are plain multiples.
constexpr std::int64_t Day0 = 1'700'006'400;
// Day0 is 19,676 whole days of 86,400 s, so Day0 + n * Day is the midnight n days later.
constexpr std::int64_t Day = TimeTools::DaySeconds;

/// Three sign-in days (10 coins, 20 bricks, 30 coins) over a fresh record. The top bar
/// states and the statistics events are written down.
class UIWeekSignTest : public AwardScreenTestBase {
protected:
    void SetUp() override {
        AwardScreenTestBase::SetUp();
        // The next claim opens at a local midnight, so the machine's own time zone would shift the
        // expected NextDay0.
        engine::SystemClock::SetLocalOffset(0);
        At(Day0 + 3600);
        SetLanguages("1,金币,,,,,\n2,砖块,,,,,\n11,第一天,,,,,\n12,第二天,,,,,\n13,第三天,,,,,\n");
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,1,coin,0,1,0,0,1\n"
            "103,2,2,brick,0,1,0,0,1\n");
        // The third column is the reward as item|count and the sixth the text id of the day's
        // title: row 2 gives 20 of item 103 under text 12.
        WeekSignConfig::SetString("h\nh\nh\n1,0,100|10,a,0,11,0\n2,0,103|20,b,0,12,0\n3,0,100|30,c,0,13,0\n");
        FuncRecordManager::Instance().SwitchToCloudData();
        WeekSignManager::Instance().SwitchToCloudData();
        ShopScreenSlots::Regist();
        InstallAwardScreens();
        // Refresh asks for pictures by language; this source does nothing, so no picture assets
        // are needed.
        IconSprites::SetLangSource([](engine::Image*, const std::string&) {});
        // Key and value are joined by a space, which is what lets Signs() pick out its events by
        // the prefix "SignIn ".
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            dots.push_back(key + " " + value);
        });
        // Writes the bar message as its anchor, its flag as 0 or 1, and then the item ids in the
        // order sent.
        MsgManager::Instance().Register(BattleMsg::HUDState, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            std::string s = std::to_string(a->Get<int>(0)) + " " + std::to_string(a->Get<bool>(1));
            for (int i = 2; i < static_cast<int>(a->args()->size()); ++i) s += " " + std::to_string(a->Get<int>(i));
            bars.push_back(s);
        }));
    }
    void TearDown() override {
        // The offset is set for the whole process, so it is taken back for the tests that follow.
        engine::SystemClock::SetLocalOffset(std::nullopt);
        AwardScreenTestBase::TearDown();
    }
    // Moves the clock only; a test that wants the new-day event invokes it itself.
    static void At(std::int64_t t) { TimeTools::SetDateTimeStart(t); }
    static WeekSignLocalData& Data() { return WeekSignManager::Instance().Data(); }
    static UIWeekSign* Open(const UIManager::ShowArgs& args = {}) {
        return dynamic_cast<UIWeekSign*>(UIManager::Instance().Show(UIWeekSign::Path, args));
    }
    /// Its own flag: a closed screen keeps what it showed last.
    static bool Self(const engine::Component* c) { return c && c->gameObject()->IsActiveSelf(); }
    /// Per day item: "c" claimable, "t" taken, "-" neither; then the claim button or the
    /// nothing-to-claim text.
    static std::string States(UIWeekSign* ui) {
        std::string s;
        // Three rows are loaded, so only the first three of the seven items are painted.
        for (int i = 0; i < 3; ++i) {
            const ExObjWeekSignItem& item = *ui->exObj_ItemArray[i];
            s += Self(item.recTrans_GetAbleTAG.get()) ? 'c' : Self(item.image_GetTAG.get()) ? 't' : '-';
        }
        // Both endings are tested separately, so a screen showing button and text together would
        // give " get none" and fail the comparison.
        s += Self(ui->recTrans_Grid.get()) ? " get" : "";
        s += Self(ui->recTrans_LC_500191.get()) ? " none" : "";
        return s;
    }
    // Goes through the button, so a claim also proves that it can be pressed. A failed ASSERT
    // leaves only this helper, not the calling test.
    static void Claim(UIWeekSign* ui) { ASSERT_TRUE(ui->exObj_Button_Get->button_self->Press()); }
    /// Ends the obtained-items pop-up; false when none is up.
    static bool EndReward() {
        auto* popup = Showing<UICongratObtaining>(UICongratObtaining::Path);
        if (popup) popup->OnClickExit();
        return popup != nullptr;
    }
    /// The parameters of each "SignIn" event.
    std::vector<std::string> Signs() const {
        std::vector<std::string> out;
        for (const std::string& d : dots)
            if (d.starts_with("SignIn ")) out.push_back(d);
        return out;
    }
    std::vector<std::string> bars;
    std::vector<std::string> dots;
};

TEST_F(UIWeekSignTest, TheDaysShowTheirFirstRewardTitleAndTheTopBarNarrowsWhileOpen) {
    UIWeekSign* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(States(ui), "c-- get");
    // The second day differs from the first in item, count and title, so a mix-up of rows would
    // show.
    const ExObjWeekSignItem& day2 = *ui->exObj_ItemArray[1];
    EXPECT_EQ(day2.exCom_ItemIcon->_id, 103);
    EXPECT_EQ(day2.text_Num->text(), "20");
    EXPECT_EQ(day2.text_Title->text(), "第二天");
    UIManager::Instance().Close(UIWeekSign::Path);
    Play(0.5);
    // The opening sends diamonds 101, coins 100, bricks 103 and wood 106 at anchor 5; the close
    // sends coins, wood and diamonds at anchor 4.
    EXPECT_EQ(bars, (std::vector<std::string>{"5 1 101 100 103 106", "4 1 100 106 101"}));
}

TEST_F(UIWeekSignTest, AClaimCreditsAtOnceRecordsTheDayAndReportsWhenThePopupEnds) {
    UIWeekSign* ui = Open();
    Claim(ui);
    // Credited with the claim, before the pop-up closes: an app ended while it is up
    // keeps both.
    EXPECT_EQ(Count(100), 10);
    EXPECT_EQ(Data().SignDay, 1);
    // Claimed at one in the morning, yet the next day opens at midnight, 23 hours later, and not
    // after a full day.
    EXPECT_EQ(Data().NextDay0, Day0 + Day);
    EXPECT_EQ(States(ui), "t-- none");
    EXPECT_TRUE(Signs().empty()) << "reported when the pop-up ends";
    ASSERT_TRUE(EndReward());
    EXPECT_EQ(Count(100), 10) << "the pop-up shows the reward without paying it again";
    ASSERT_EQ(Signs().size(), 1u);
    EXPECT_NE(Signs()[0].find("1"), std::string::npos) << Signs()[0];

    // Called directly because the button is hidden by now; the due check in the handler has to
    // stop it.
    ui->OnClickGet();  // nothing is due until midnight
    EXPECT_EQ(Data().SignDay, 1);
    EXPECT_EQ(Count(100), 10);
}

TEST_F(UIWeekSignTest, ANewDayWhileOpenMakesTheNextDayClaimable) {
    UIWeekSign* ui = Open();
    Claim(ui);
    ASSERT_TRUE(EndReward());
    // One second past midnight, since at midnight exactly the day is not due yet.
    At(Day0 + Day + 1);
    // The screen is not reopened: its subscription alone has to repaint it.
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_EQ(States(ui), "tc- get");
    Claim(ui);
    EXPECT_EQ(Count(103), 20);
    EXPECT_EQ(States(ui), "tt- none");
    // Closed: new days no longer reach it.
    ASSERT_TRUE(EndReward());
    UIManager::Instance().Close(UIWeekSign::Path);
    Play(0.5);
    // The third day is due now, so a screen still listening would turn to "ttc get". The unchanged
    // marks prove it was let go.
    At(Day0 + 2 * Day + 1);
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_EQ(States(ui), "tt- none");
}

TEST_F(UIWeekSignTest, LeavingRunsTheChainStepOnlyForTheOpeningThatPassedOne) {
    int steps = 0;
    // Wrapped as the exact std::function type that OnShow looks for in its first argument.
    UIWeekSign* ui = Open({std::function<void()>([&] { ++steps; })});
    ui->button_Return->Press();
    EXPECT_EQ(steps, 1);
    Play(0.5);
    // Opened again without an action: the count must stay at 1, so the earlier one may not linger.
    ui = Open();
    ui->button_Return->Press();
    Play(0.5);
    EXPECT_EQ(steps, 1);
}

TEST_F(UIWeekSignTest, AFinishedRunShowsNothing) {
    // All three rows are taken, so OnShow returns before it touches the bar or stores the action.
    // Show still returns the screen.
    Data().SignDay = 3;
    int steps = 0;
    UIWeekSign* ui = Open({std::function<void()>([&] { ++steps; })});
    ASSERT_TRUE(ui);
    EXPECT_TRUE(bars.empty());
    EXPECT_FALSE(ui->callBack);
}

}  // namespace
