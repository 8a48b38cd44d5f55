/*
 * Drives the temple fair's screen against four sample buffs and checks its purchases, timers,
 * button arming and empty offer. The fixture parses small language and buff tables, puts ids 1 to
 * 4 on offer and logs the build UI messages as lines. Each test opens the screen through the UI
 * manager, presses the widgets directly and then plays frames, because the bar and the timers move
 * with the frames rather than at the press.
 */
#include "screens/community/UIBuild_TempleFair.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screens/community/BuildScreenTest.h"
#include "ui/popups/UICongratObtaining.h"

namespace {

/// The fair offers buffs 1 to 4 (30 min a purchase, 2 h at most) with the default bonus of
/// 100 diamonds every 4th purchase.
class UIBuild_TempleFairTest : public BuildScreenTest {
protected:
    void SetUp() override {
        BuildScreenTest::SetUp();
        // The timer test expects row 117 filled in: the colour code goes to {0} and the formatted
        // time to {1}.
        SetLanguages("117,<color=#{0}>{1}</color>,,,,,\n700701,攻击提升,,,,,\n700702,金币提升,,,,,\n");
        // Rows 1 and 3 share name text 700701 and rows 2 and 4 share 700702, so a name alone
        // doesn't tell which buff a widget shows.
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
            "1,a,1,1800,7200,0.5,0,1,700701\n2,a,2,1800,7200,0.5,0,1,700702\n"
            "3,a,3,1800,7200,0.5,0,1,700701\n4,a,4,1800,7200,0.5,0,1,700702\n");
        CommonBuffConfig::SetValue();
        LanguageConfig::SetValue();
        Fair().SwitchToCloudData();
        // The widgets follow this order, which is why the tests hold or read buff id i + 1 for
        // widget i.
        Fair().ComBuffIDS = {1, 2, 3, 4};
        MsgManager::Instance().Register(BattleMsg::OpenOrCloseBuildUI, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
                                            events.push_back(std::string("build ui ") + (a->Get<bool>(0) ? "open" : "closed"));
                                        }));
    }
    // The ids sit in the manager's instance rather than in the fixture, so they are emptied here
    // before the base tears down.
    void TearDown() override {
        Fair().ComBuffIDS.clear();
        BuildScreenTest::TearDown();
    }
    static TempleFairManager& Fair() { return TempleFairManager::Instance(); }
    // The cast gives null for a failed show and for a screen of another type alike. EXPECT_NE only
    // records that, so the callers assert on the result before they use it.
    static UIBuild_TempleFair* Open() {
        auto* screen = dynamic_cast<UIBuild_TempleFair*>(UIManager::Instance().Show(UIBuild_TempleFair::Path));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    static ExObjBuild5Buff& Buff(UIBuild_TempleFair* s, int i) { return *s->buffs[i]; }
    // Measured from the fixed start time, so played frames don't shrink the result and stacked
    // purchases can be compared exactly.
    static std::int64_t Left(int id) { return BuffManager::Instance().GetComBuffTime(id) - Now; }
    /// The time left by the clock, which moves on with the frames played.
    static std::int64_t LeftNow(int id) { return BuffManager::Instance().GetComBuffTime(id) - TimeTools::GetTimeStamp(); }
    // Writes the expiry straight into the local data, without a purchase, so neither the count nor
    // the diamonds change.
    static void Hold(int id, std::int64_t expiry) { BuffManager::Instance().LocalData()->ComBuffIDDic[id] = expiry; }
};

TEST_F(UIBuild_TempleFairTest, EveryFourthPurchaseFillsTheBarAndPaysTheBonusThenTheBarStartsAgain) {
    auto* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(TextOf(screen->text_LevelUpgrade), "0/4");
    EXPECT_EQ(TextOf(screen->text_Level), "100");
    EXPECT_EQ(screen->slider_Progress->maxValue(), 4);
    ExObjBuild5Buff& first = Buff(screen, 0);
    EXPECT_EQ(TextOf(first.text_BuffName), "攻击提升");

    for (int i = 1; i <= 3; ++i) {
        first.exCom_Button_Use->OnClick();
        EXPECT_FALSE(Usable(*first.exCom_Button_Use)) << "locked while the bar moves";
        EXPECT_FALSE(Usable(*first.exCom_DiamondBtn));
        // The bar's move ends within 0.3 s; until then both buttons of the pressed buff stay
        // locked, so a second press can't land in the middle of it.
        Play(0.3);
        EXPECT_TRUE(Usable(*first.exCom_Button_Use));
        EXPECT_EQ(TextOf(screen->text_LevelUpgrade), std::to_string(i) + "/4");
        EXPECT_FLOAT_EQ(screen->slider_Progress->value(), static_cast<float>(i));
    }
    // Purchases of the same buff stack: 3 * 1800 = 5400 s, still under the 7200 s limit.
    EXPECT_EQ(Left(1), 3 * 1800);

    // The fourth, paid with diamonds on another buff, counts the same and earns the bonus.
    Buff(screen, 1).exCom_DiamondBtn->OnBtnClicked();
    // The price and the bonus cancel out, so the total alone can't prove the spending; the DelItem
    // line counted at the end does.
    EXPECT_EQ(Count(ItemIds::Diamond), 1000 - 100 + 100);
    // This buff was bought after frames had played, so its 1800 s run from the moved clock and not
    // from the start time.
    EXPECT_EQ(LeftNow(2), 1800);
    // The stored count has already wrapped from 3 to 0 here, while the bar is still to fill on
    // screen.
    EXPECT_EQ(Fair().Data().OpenBuildBuff_AD_Timer, 0);
    EXPECT_TRUE(Showing<UICongratObtaining>(UICongratObtaining::Path));
    Play(0.1);
    EXPECT_GT(screen->slider_Progress->value(), 3) << "the bar fills before it drops";
    Play(0.3);
    EXPECT_EQ(TextOf(screen->text_LevelUpgrade), "0/4");
    EXPECT_FLOAT_EQ(screen->slider_Progress->value(), 0);
    const Lines dots = Dots();
    EXPECT_EQ(std::count(dots.begin(), dots.end(), Dot("DelItem", {101, 100, 83})), 1);
}

TEST_F(UIBuild_TempleFairTest, EachBuffShowsItsTimeLeftItsBarAndWhetherDiamondsMayExtendIt) {
    struct Case {
        std::int64_t expiry;  // relative to now; 0 absent, -1 permanent
        std::string text;
        float fill;
        bool green, nearFull;
    };
    // The widgets must show a permanent buff just like an absent one. With 600 s left the bar is
    // yellow and filled to 600 / 7200, about 0.08; with 7000 s it is green at about 0.97, and the
    // near-full label replaces the diamond button.
    const Case cases[] = {
        {0, "<color=#FF0000>" + TimeTools::GetTimeWithFreeFormat(0) + "</color>", 0, false, false},
        {-1, "<color=#FF0000>" + TimeTools::GetTimeWithFreeFormat(0) + "</color>", 0, false, false},
        {Now + 600, "<color=#00ff00>" + TimeTools::GetTimeWithFreeFormat(600) + "</color>", 600.0f / 7200, false, false},
        {Now + 7000, "<color=#00ff00>" + TimeTools::GetTimeWithFreeFormat(7000) + "</color>", 7000.0f / 7200, true, true},
    };
    // An expiry of 0 is not stored at all, so the first case covers a buff without an entry.
    for (int i = 0; i < 4; ++i)
        if (cases[i].expiry) Hold(i + 1, cases[i].expiry);
    auto* screen = Open();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        ExObjBuild5Buff& w = Buff(screen, i);
        EXPECT_EQ(TextOf(w.text_BuffDuringTime), c.text);
        EXPECT_FLOAT_EQ(w.image_Progress_Green->fillAmount(), c.fill);
        EXPECT_FLOAT_EQ(w.image_Progress_Yellow->fillAmount(), c.fill);
        EXPECT_EQ(On(w.image_Progress_Green), c.green);
        EXPECT_EQ(On(w.image_Progress_Yellow), !c.green);
        EXPECT_EQ(On(w.text_LC_500213), c.nearFull);
        EXPECT_EQ(On(w.exCom_DiamondBtn->recTrans), !c.nearFull);
    }
    // The timers follow the clock once a second.
    Clock(Now + 400);
    // Just over a second, so that the periodic refresh runs at least once. The fourth buff then
    // has at most 7000 - 400 = 6600 s left, which brings its diamond button back.
    Play(1.1);
    EXPECT_EQ(TextOf(Buff(screen, 3).text_BuffDuringTime),
              "<color=#00ff00>" + TimeTools::GetTimeWithFreeFormat(LeftNow(4)) + "</color>");
    EXPECT_LE(LeftNow(4), 6600);
    EXPECT_TRUE(On(Buff(screen, 3).exCom_DiamondBtn->recTrans));
}

TEST_F(UIBuild_TempleFairTest, EachBuffIsArmedWithItsOwnPlacementAndReopeningArmsItAgain) {
    auto* screen = Open();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<int>(Buff(screen, i).exCom_Button_Use->placement), 15 + i);
    EXPECT_EQ(Only("build ui"), (Lines{"build ui open"}));
    // The opening line is taken out first, so the next check sees just the closing ones.
    Take();
    screen->OnClickReturn();
    Play(0.3);
    EXPECT_FALSE(Showing<UIBuild_TempleFair>(UIBuild_TempleFair::Path));
    // Leaving by the return button sends the closed message twice, so a listener must bear the
    // repeat.
    EXPECT_EQ(Only("build ui"), (Lines{"build ui closed", "build ui closed"}));
    EXPECT_FALSE(Buff(screen, 2).exCom_Button_Use->_callBack);
    EXPECT_FALSE(screen->sInitPanel);

    // The same screen object comes back, so the callbacks dropped at the close must be set again
    // by the show. The press below proves it by buying 1800 s of buff 3.
    ASSERT_EQ(Open(), screen);
    Buff(screen, 2).exCom_Button_Use->OnClick();
    Play(0.3);
    EXPECT_EQ(Left(3), 1800);
    EXPECT_EQ(Fair().Data().OpenBuildBuff_AD_Timer, 1);
}

// The count and the bonus don't depend on the offer, while a widget without an offered buff stays
// blank and unarmed.
TEST_F(UIBuild_TempleFairTest, WithNothingOnOfferOnlyTheCountAndTheBonusAreShown) {
    Fair().ComBuffIDS.clear();
    Fair().Data().OpenBuildBuff_AD_Timer = 2;
    auto* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(TextOf(screen->text_LevelUpgrade), "2/4");
    EXPECT_EQ(TextOf(screen->text_Level), "100");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextOf(Buff(screen, i).text_BuffName), "");
        EXPECT_EQ(TextOf(Buff(screen, i).text_BuffDuringTime), "");
        EXPECT_FALSE(Buff(screen, i).exCom_Button_Use->_callBack);
    }
}

}  // namespace
