/*
 * Tests the bank's screen and its rank-up pop-up through the real UIManager and BankManager. Most
 * cases write an amount straight into the manager's data, open or refresh the screen, then press a
 * button or play time forward. They compare the visible nodes, the item counts and the log of
 * messages and events that the base fixture records. Level 1 yields 10 per 60-second step and
 * holds 100; level 2 yields 20 and holds 200.
 */
#include "screens/community/UIBuild_Bank.h"

#include <gtest/gtest.h>

#include "data/offers/MonthlyCardManager.h"
#include "screens/community/BuildScreenTest.h"
#include "screens/community/UIBuild_BankRankUp.h"
#include "ui/widgets/ExComCoinUpNum.h"
#include "ui/SpriteAtlasHelper.h"

namespace {

using namespace NuvoFramework::UI::Base;
using Lines = std::vector<std::string>;

class UIBuild_BankTest : public BuildScreenTest {
protected:
    void SetUp() override {
        BuildScreenTest::SetUp();
        Bank().Data().Timestamp = Now;
        Bank().Install();
    }
    static BankManager& Bank() { return BankManager::Instance(); }
    // Writes the amount without any production or claim, so an open screen shows it only after
    // Refresh or its next tick.
    static void Store(int coins) { Bank().Data().CurrentContent = coins; }
    UIBuild_Bank* Open() {
        auto* screen = dynamic_cast<UIBuild_Bank*>(UIManager::Instance().Show(UIBuild_Bank::Path));
        // A fatal assertion cannot be used in a function that returns a value, so this only
        // records the failure and the callers assert on the pointer again.
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Spells the path out instead of using BgSpritePath, so a change to that format is noticed.
    // The tests compare sprite pointers, which relies on GetSprite returning the same sprite for
    // the same name.
    static engine::Sprite* Background(const std::string& skin, int index) {
        return SpriteAtlasHelper::Instance().GetSprite("LoadImage/Commonunity/Bank/" + skin + "_" + std::to_string(index));
    }
};

TEST_F(UIBuild_BankTest, TheScreenShowsTheLevelsOutputAndCapacityAndTellsTheCommunityItIsOpen) {
    Store(40);
    auto* screen = Open();
    ASSERT_TRUE(screen);
    const UIType& type = screen->CurrentUIType();
    EXPECT_EQ(type.uiNodeType, UINodeTypeEnum::PopUp);
    EXPECT_EQ(screen->Flag(), UIFlag::Normal);
    EXPECT_EQ(TextOf(screen->levelTexts.text_Num1), "+10/次");
    EXPECT_EQ(TextOf(screen->levelTexts.text_Num1Add), "+20/次");
    EXPECT_EQ(TextOf(screen->levelTexts.text_Num2), "100");
    EXPECT_EQ(TextOf(screen->levelTexts.text_Num2Add), "200");
    EXPECT_EQ(TextOf(screen->text_ResNum), "40");
    EXPECT_TRUE(On(screen->recTrans_Producing));
    EXPECT_FALSE(On(screen->recTrans_Full));
    EXPECT_EQ(screen->skeleton->CurrentName(), "animation");
    EXPECT_EQ(Only("msg 16"), Lines{}) << "the bank's own messages stay quiet";
    Take();
    Tap(screen->button_Return);
    Play(0.5);
    EXPECT_FALSE(screen->IsShowing());
}

TEST_F(UIBuild_BankTest, TheBackgroundShowsTheFillInQuartersOfTheBuffedCapacity) {
    struct Case {
        int coins;
        bool capBuff;
        int index;
        bool full;
    };
    // The rows sit on the edges of the thirds: 34 of 100 is just over one third and gives 2, 67 is
    // just over two thirds and gives 3. With the buff the capacity is 150, so 100 coins drop back
    // from full to exactly two thirds, index 2.
    const Case cases[] = {
        {0, false, 0, false},  {1, false, 1, false},  {34, false, 2, false}, {67, false, 3, false},
        {100, false, 3, true}, {100, true, 2, false}, {150, true, 3, true},
    };
    auto* screen = Open();
    ASSERT_TRUE(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + (c.capBuff ? " with the capacity buff" : ""));
        if (c.capBuff) BuffManager::Instance().AddComBuff(2);
        else BuffManager::Instance().RemoveComBuff(2);
        Store(c.coins);
        screen->Refresh();
        EXPECT_EQ(screen->bgIndex, c.index);
        EXPECT_EQ(screen->image_BGMoney->sprite(), Background("Lv1", c.index));
        EXPECT_EQ(On(screen->recTrans_Full), c.full);
        // The tick agrees with the refresh: same capacity, same picture.
        screen->curtime = screen->minRefreshTime;
        // With curtime already at the threshold, a single call is enough to pass the interval
        // check and redraw.
        screen->OnUpdate();
        EXPECT_EQ(screen->image_BGMoney->sprite(), Background("Lv1", c.index));
        EXPECT_EQ(On(screen->recTrans_Full), c.full);
    }
}

TEST_F(UIBuild_BankTest, EveryTickRedrawsTheStoreAndFliesTheOutputAlsoWhenFull) {
    // One step of 10 would make 105, so the first tick also shows the cap at 100.
    Store(95);
    auto* screen = Open();
    ASSERT_TRUE(screen);
    // Stops just short of the 60-second step to prove that nothing is redrawn early; the next 0.2
    // seconds cross it.
    Play(59.9);
    EXPECT_EQ(TextOf(screen->text_ResNum), "95");
    Play(0.2);
    EXPECT_EQ(TextOf(screen->text_ResNum), "100") << "the manager's tick came first this frame";
    EXPECT_TRUE(On(screen->recTrans_Full));
    ASSERT_EQ(screen->recTrans_FlyMoney->childCount(), 1);
    Play(60);
    EXPECT_EQ(screen->recTrans_FlyMoney->childCount(), 1) << "the idle number is reused";
    EXPECT_TRUE(screen->recTrans_FlyMoney->GetChild(0)->gameObject()->IsActiveSelf());
    UIManager::Instance().Close(UIBuild_Bank::Path);
    // Longer than one interval, so a tick that was still running would have switched the flying
    // number on again.
    Play(61);
    EXPECT_FALSE(screen->recTrans_FlyMoney->GetChild(0)->gameObject()->IsActiveSelf()) << "no tick once closed";
}

TEST_F(UIBuild_BankTest, TheClaimsPayOnceOrTwiceAndReportTheirWay) {
    struct Case {
        const char* name;
        void (*press)(UIBuild_Bank*);
        std::int64_t coins;
        Lines dots;
    };
    // The same 37 coins are claimed in each way: once for 37, twice over for 74. The diamond row
    // expects the 100 diamonds to be reported as spent before the coins are reported as gained.
    const Case cases[] = {
        {"single", [](UIBuild_Bank* s) { Tap(s->claim->claimBtn->button_self); }, 37,
         {R"(dot GetItem {"velmora_arg0":100,"velmora_arg1":37,"velmora_arg2":"OpenSpaceSavingsCoin"})",
          Dot("OpenSpaceSavingsCoin", {1})}},
        {"advert", [](UIBuild_Bank* s) { s->claim->exCom_VideoBtn01->OnClick(); }, 74,
         {R"(dot GetItem {"velmora_arg0":100,"velmora_arg1":74,"velmora_arg2":"OpenSpaceSavingsCoin"})",
          Dot("OpenSpaceSavingsCoin", {2})}},
        {"diamonds", [](UIBuild_Bank* s) { s->claim->exCom_DiamondBtn->OnBtnClicked(); }, 74,
         {R"(dot DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"OpenSpaceSavingsCoin"})",
          R"(dot GetItem {"velmora_arg0":100,"velmora_arg1":74,"velmora_arg2":"OpenSpaceSavingsCoin"})",
          Dot("OpenSpaceSavingsCoin", {3})}},
    };
    auto* screen = Open();
    ASSERT_TRUE(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each way from zero coins, so the count below is the payout of this claim alone.
        ItemManager::Instance().Item().SetItem(ItemIds::Coin, 0);
        Store(37);
        // The previous claim emptied the bank and disabled the buttons; they need this redraw to
        // become usable for the new amount.
        screen->Refresh();
        Take();
        c.press(screen);
        SettleAwards();
        EXPECT_EQ(Count(ItemIds::Coin), c.coins);
        EXPECT_EQ(Bank().Data().CurrentContent, 0);
        EXPECT_EQ(Dots(), c.dots);
        EXPECT_EQ(Only("pool 19"), Lines{"pool 19 1 " + std::to_string(c.coins)});
        EXPECT_EQ(Only("msg 16"), (Lines{"msg 163 11000", "msg 162 11000"}));
        EXPECT_EQ(ClaimButtons(*screen->claim), NoneUsable) << "emptied: nothing more to claim";
        EXPECT_EQ(TextOf(screen->text_ResNum), "0");
    }
}

TEST_F(UIBuild_BankTest, AnEmptyBankCannotBeClaimedAndKeepsTheDiamonds) {
    Store(0);
    auto* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(ClaimButtons(*screen->claim), NoneUsable) << "set on show, before any tick";
    Take();
    screen->claim->exCom_DiamondBtn->OnBtnClicked();
    screen->claim->exCom_VideoBtn01->OnClick();
    Tap(screen->claim->claimBtn->button_self);
    // Calls the claim directly, past the disabled buttons, to show that an empty store is refused
    // there too. The diamonds stay at 1000 and no event is sent.
    screen->Claim(3);
    EXPECT_EQ(Count(ItemIds::Diamond), 1000);
    EXPECT_TRUE(Only("dot").empty());
    EXPECT_TRUE(Only("pool").empty());
    Store(5);
    screen->Refresh();
    EXPECT_EQ(ClaimButtons(*screen->claim), AllUsable);
}

TEST_F(UIBuild_BankTest, TheThirdClaimInTheSavesLifeSendsTheAttributionEventOnceByPlatform) {
    for (auto [platform, token] : {std::pair{engine::Platform::Android, "adjust zqa160"},
                                   std::pair{engine::Platform::IOS, "adjust zqa159"}}) {
        SCOPED_TRACE(token);
        engine::Application::SetPlatform(platform);
        // The second platform needs its claim count to start afresh; the five claims of the first
        // round would otherwise have passed three already.
        FuncRecordManager::Instance().SwitchToCloudData();
        auto* screen = Open();
        ASSERT_TRUE(screen);
        Take();
        for (int i = 0; i < 5; ++i) {
            // Refilled before each claim because an empty store is refused and would not be
            // counted. Of the five claims, alternating single and advert, only the third may send
            // the token.
            Store(10);
            screen->Claim(i % 2 ? 2 : 1);
        }
        EXPECT_EQ(Only("adjust"), Lines{token});
        SettleAwards();
    }
}

TEST_F(UIBuild_BankTest, TheMonthlyCardOfferShowsWithTheOutputBuffOrAnOfferedCard) {
    struct Case {
        const char* name;
        bool buff;
        bool cardsInstalled;
        bool remoteHides;
        bool shown;
    };
    // The offer needs either the buff or a visible card: installed cards hidden by the switch are
    // not enough, while the buff shows it with no card at all. A card without the buff reads +0%.
    const Case cases[] = {
        {"no buff, no card", false, false, true, false},
        {"cards hidden by the remote switch", false, true, true, false},
        {"supreme card on offer", false, true, false, true},
        {"the buff alone", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The argument is a buff's own number, 1, and not its type: the widget is later expected
        // to hold type 3.
        if (c.buff) BuffManager::Instance().AddComBuff(1);
        else BuffManager::Instance().RemoveComBuff(1);
        MonthlyCardManager::Instance().MonthlyCardIDList =
            c.cardsInstalled ? std::vector<int>{13, 80, 90, 10} : std::vector<int>{};
        CommonData::Instance->IsHideNewMonthlyCardFunc = c.remoteHides;
        auto* screen = Open();
        ASSERT_TRUE(screen);
        ExComMonthlyCardUp& card = *screen->exCom_MonthlyCardUp;
        EXPECT_EQ(On(card.recTrans), c.shown);
        if (c.shown) {
            EXPECT_EQ(card.buffTp, 3);
            EXPECT_EQ(card.relativeMouthlyCardIds, (std::vector<int>{80, 90, 100}));
            EXPECT_EQ(card.text_Des->text(), c.buff ? "月卡+20%" : "月卡+0%");
        }
        UIManager::Instance().Close(UIBuild_Bank::Path, false, false);
    }
}

TEST_F(UIBuild_BankTest, TheRankUpPopUpComparesThePreviousLevelWithTheNewWithoutBuffs) {
    // Applied on purpose: the pop-up must still read 10 and 20, where the 20% output buff would
    // make 12 and 24.
    BuffManager::Instance().AddComBuff(1);
    // The level is raised before the pop-up opens, since it compares the current level with the
    // one below.
    Record().BuildLevelDic[11000] = 2;
    auto* pop = dynamic_cast<UIBuild_BankRankUp*>(UIManager::Instance().Show(UIBuild_BankRankUp::Path));
    ASSERT_TRUE(pop);
    EXPECT_EQ(TextOf(pop->text_Num1), "10");
    EXPECT_EQ(TextOf(pop->text_Num1Add), "20");
    EXPECT_EQ(TextOf(pop->text_Num2), "100");
    EXPECT_EQ(TextOf(pop->text_Num2Add), "200");
    EXPECT_EQ(pop->Flag(), UIFlag::Fix);
}

}  // namespace
