// The victory and defeat screens of the main stages over their sample templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "battle/modes/main/MainGameMgr.h"
#include "config/CommonBuffConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/offers/AdFreeManager.h"
#include "data/offers/PiggyBankManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MainLevelTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/ElementResultSuccessReward.h"
#include "screens/battle/ResultScreenTestKit.h"
#include "screens/battle/UIMainResultFail.h"
#include "screens/battle/UIMainResultSuccess.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/core/UIManager.h"

namespace {

/// The sample guide table has no row 1105: its start is seen in the log.
constexpr const char* GuideLog = "GuideConfig 没有ID:1105";

/// A won or lost main stage: stages 100004 to 100006 of cost 5, 50 stamina, the
/// statistics and the bus messages of interest written down as lines.
class ResultScreenTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        // These lambdas capture nothing, so they convert to plain function pointers and one loop
        // can run them all.
        for (auto* m : std::initializer_list<void (*)()>{
                 [] { MainLevelManager::Instance().SwitchToCloudData(); },
                 [] { OpenFuncManager::Instance().SwitchToCloudData(); },
                 [] { ItemManager::Instance().SwitchToCloudData(); },
                 [] { GuideManager::Instance().SwitchToCloudData(); },
                 [] { CharacterManager::Instance().SwitchToCloudData(); },
                 [] { BuffManager::Instance().SwitchToCloudData(); },
                 [] { AdFreeManager::Instance().SwitchToCloudData(); }})
            m();
        SetLanguages("");
        // Only 100004 and 100005 are won in the tests below; the two stages after them serve as
        // later entries of the table.
        MainLevelTest::SetStages({{{"ID", "100004"}, {"Chapter", "1"}, {"Cost", "5"}},
                               {{"ID", "100005"}, {"Chapter", "1"}, {"Cost", "5"}},
                               {{"ID", "100006"}, {"Chapter", "1"}, {"Cost", "5"}},
                               {{"ID", "100101"}, {"Chapter", "2"}}});
        SpawnManager& pools = SpawnManager::Instance();
        pools.Install();
        pools.CreatePool(ElementResultSuccessReward::AssetsName, "UI", 0);
        BattleScreenSlots::Regist();
        InstallScreens();
        // Enough for ten wins at a cost of 5, so a test that loops over several wins still pays
        // for each of them.
        Items().SetItem(ItemManager::PHYSICAL, 50);
        // Each event becomes one line, its key followed by a space and its value, which lets Dots
        // pick out the lines of one event.
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            dots.push_back(key + " " + value);
        });
        recorded.Listen();
    }
    void TearDown() override {
        // The managers are singletons and outlive the test, so the battle and the pointer to the
        // game mode are cleared before the next test can see them.
        Game().battleLevelData.reset();
        Game().CurGameMsg = nullptr;
        MainLevelManager::Instance().Uninstall();
        ScreenTestBase::TearDown();
    }
    static SGameManager& Game() { return SGameManager::Instance(); }
    static ItemLocalData& Items() { return ItemManager::Instance().Item(); }
    /// The battle of `stage` ends won with `reward`; the screen shows.
    UIMainResultSuccess* Win(int stage, std::map<int, long long> reward, int extraCoin = 0, float coinRate = 0) {
        MainLevelManager& levels = MainLevelManager::Instance();
        // The manager is taken down while the current stage is rewritten and then installed again.
        // The stage to be won is thus the current one, and FinishLevel can move on from it.
        levels.Uninstall();
        levels.LocalData()->currentStage = stage;
        levels.Install();
        Game().battleLevelData = std::make_shared<BattleLevelData>();
        Game().battleLevelData->levelId = stage;
        Game().CurGameMsg = &MainGameMgr::Instance();
        MainGameMgr::Instance().Reward = std::move(reward);
        Game().SetExtraCoin(extraCoin);
        Game().SetSuccessCoinPre(coinRate);
        // Cleared after the setup and just before the show, so the recorded lines hold only what
        // the screen itself caused.
        dots.clear();
        messages.clear();
        // Yields null when no screen opens or when it has another type, which is why most callers
        // assert on the result first.
        return dynamic_cast<UIMainResultSuccess*>(UIManager::Instance().Show(UIMainResultSuccess::Path));
    }
    // A part counts as visible only if all its parents are active too; a null part counts as
    // hidden.
    static bool On(engine::Component* part) { return part && part->gameObject()->IsActiveInTree(); }
    template <class T>
    static bool On(const engine::Ref<T>& part) {
        return On(part.get());
    }
    static bool Showing(const std::string& path) { return ResultMessages::Showing(path); }
    /// The statistics lines whose event is `key`, in order.
    std::vector<std::string> Dots(const std::string& key) const { return ResultMessages::LinesOf(dots, key); }

    std::vector<std::string> dots;
    ResultMessages recorded;
    std::vector<std::string>& messages = recorded.lines;
};

TEST_F(ResultScreenTest, AWinRecordsTheStageTakesTheStaminaAndCreditsTheRaisedCoinsOnce) {
    CommonBuffConfig::SetString(
        "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
        "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
        "1,a,4,-1,-1,0.2,0,0,0\n");
    // The buff adds 0.2 to the battle's rate of 0.1, so the two sources of the coin bonus are
    // tested together.
    BuffManager::Instance().AddComBuff(1);
    // Taken before the win, so the checks below compare differences and do not depend on the
    // starting stock.
    const std::int64_t coins = Items().Item(ItemManager::COIN);
    UIMainResultSuccess* screen = Win(100004, {{100, 200}, {2001, 3}}, 50, 0.1f);
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(MainLevelManager::Instance().CurStage(), 100005);
    EXPECT_EQ(Items().Item(ItemManager::PHYSICAL), 45);
    EXPECT_EQ(screen->rewardDict.at(100), 260) << "200 + RoundToInt((0.2 + 0.1) x 200)";
    EXPECT_EQ(screen->extraCoin, 55) << "RoundToInt(1.1 x 50)";
    // The raised reward and the fight's coins are two separate credits, 315 coins together.
    EXPECT_EQ(Items().Item(ItemManager::COIN), coins + 260 + 55);
    EXPECT_EQ(Items().Item(2001), 3);
    ASSERT_TRUE(On(screen->text_ExtraCoin));
    EXPECT_EQ(screen->text_ExtraCoin->text(), "55");
    // The first message is the top bar's state. Its false is the tutorial flag, as the guide step
    // has not been saved here.
    EXPECT_EQ(messages.front(), "HUDState 4 false 100 103 101 106");
    EXPECT_TRUE(PiggyBankManager::Instance().IsPop);
    EXPECT_EQ(PiggyBankManager::Instance().IsPopFull, PiggyBankManager::Instance().IsFull());

    const auto removed = Dots("DelItem");
    // A single removal is expected, the stamina; the number looked for below is that of the item
    // removed.
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_NE(removed[0].find("102"), std::string::npos) << removed[0];
    ASSERT_EQ(Dots("MainBattleSuccessLevel").size(), 1u);
    EXPECT_NE(Dots("MainBattleSuccessLevel")[0].find("100004"), std::string::npos);
    EXPECT_EQ(Dots("GetItem").size(), 3u) << "the fight's coins and the two reward items";

    // The fragment was never owned when its row was filled.
    engine::Transform* row = screen->loop_RewardList->transform()->Find("Content/2001");
    ASSERT_NE(row, nullptr);
    // Checks the whole tree, so the mark must really be visible and not just switched on under a
    // hidden row.
    EXPECT_TRUE(On(row->Find("_New")->gameObject()->transform()));
    engine::Transform* coinRow = screen->loop_RewardList->transform()->Find("Content/100");
    ASSERT_NE(coinRow, nullptr);
    // Looks at the mark's own switch instead. Asking for visibility would also pass if the entire
    // row were hidden, which would prove nothing about the mark.
    EXPECT_FALSE(coinRow->Find("_New")->gameObject()->IsActiveSelf());

    // Doubling credits the raised reward again, never the fight's coins.
    screen->OnClickDoubleFree();
    // The second credit is 260 again, without the 55, which makes 575 coins in all. The button is
    // hidden at stage 100004, but the handler is called directly and tests only whether a choice
    // was made.
    EXPECT_EQ(Items().Item(ItemManager::COIN), coins + 260 + 55 + 260);
    EXPECT_EQ(Items().Item(2001), 6);
}

// With 3 stamina against a cost of 5 the stock must stay as it is, neither negative nor emptied to
// 0, while the win itself still counts.
TEST_F(ResultScreenTest, StaminaBelowTheCostIsNeitherTakenNorReported) {
    Items().SetItem(ItemManager::PHYSICAL, 3);
    ASSERT_NE(Win(100004, {{2001, 1}}), nullptr);
    EXPECT_EQ(Items().Item(ItemManager::PHYSICAL), 3);
    EXPECT_TRUE(Dots("DelItem").empty());
    EXPECT_EQ(Dots("MainBattleSuccessLevel").size(), 1u) << "the win is reported all the same";
}

TEST_F(ResultScreenTest, ExtraCoinsAndCoinBonusesAppearOnlyWhenThereAreCoins) {
    const std::int64_t coins = Items().Item(ItemManager::COIN);
    // A rate of 0.5 has nothing to work on here: the reward holds no coins and the fight brought
    // none. The bonus must not create a coin entry of its own.
    UIMainResultSuccess* screen = Win(100004, {{2001, 3}}, 0, 0.5f);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(On(screen->text_ExtraCoin));
    EXPECT_EQ(screen->extraCoin, 0);
    EXPECT_FALSE(screen->rewardDict.TryGet(ItemManager::COIN));
    EXPECT_EQ(Items().Item(ItemManager::COIN), coins);
}

TEST_F(ResultScreenTest, TheDoublingOnOfferFollowsTheTutorialAndTheStage) {
    struct Case {
        bool saved;
        int stage;
        bool free, video, diamond, guide;
    } cases[] = {
        {false, 100004, false, false, false, false},
        {false, 100005, true, false, true, true},
        {true, 100005, false, true, true, false},
    };
    AdFreeManager::Instance().LocalData()->leftNorAdTimes = 5;
    // The saved case has to stay last, because the guide step remains saved for the rest of the
    // loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + (c.saved ? " saved" : " unsaved"));
        if (c.saved) GuideManager::Instance().SaveGuide(UIMainResultSuccess::DoubleGuideID);
        // The log keeps growing over the cases, so each one compares with the number of lines it
        // started from.
        const std::size_t started = LinesWith(GuideLog).size();
        UIMainResultSuccess* screen = Win(c.stage, {{2001, 1}});
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(On(screen->button_Sure));
        EXPECT_EQ(On(screen->button_FreeDouble), c.free);
        EXPECT_EQ(On(screen->exCom_VideoBtn01->recTrans), c.video);
        EXPECT_EQ(On(screen->exCom_DiamondBtn->recTrans), c.diamond);
        // The delay is 1.5 seconds. The first check comes at 1.3 and the second at 1.7, one on
        // each side of it.
        Play(1.3);
        EXPECT_EQ(LinesWith(GuideLog).size(), started) << "not before 1.5 s";
        Play(0.4);
        EXPECT_EQ(LinesWith(GuideLog).size() > started, c.guide);
        UIManager::Instance().Close(UIMainResultSuccess::Path, false, false, true);
    }
}

TEST_F(ResultScreenTest, ClosingBeforeTheTutorialStartsCancelsIt) {
    ASSERT_NE(Win(100005, {{2001, 1}}), nullptr);
    // OnClose cancels the delay, so even 2 seconds later no line is written. The second half
    // relies on the log still being empty from here.
    UIManager::Instance().Close(UIMainResultSuccess::Path, false, false, true);
    Play(2);
    EXPECT_FALSE(Logged(GuideLog));

    UIMainResultSuccess* screen = Win(100005, {{2001, 1}});
    // The item does not fly, so the choice leads straight to the exit. If the delay did fire,
    // StartDoubleGuide would still return because a choice was made.
    screen->OnClickSure();  // a choice made: the tutorial has nothing left to point at
    Play(2);
    EXPECT_FALSE(Logged(GuideLog));
}

TEST_F(ResultScreenTest, EachChoiceCreditsReportsAndLeavesEveryControlInert) {
    struct Case {
        const char* name;
        void (*choose)(UIMainResultSuccess&);
        int credits, way;
        bool diamonds;
    } cases[] = {
        {"sure", [](UIMainResultSuccess& s) { s.OnClickSure(); }, 1, 1, false},
        {"free", [](UIMainResultSuccess& s) { s.OnClickDoubleFree(); }, 2, 2, false},
        {"advert", [](UIMainResultSuccess& s) { s.VideoEnd(true, {}); }, 2, 2, false},
        {"diamonds", [](UIMainResultSuccess& s) { s.OnPurchasedByDiamondCallBack(true, {}); }, 2, 3, true},
    };
    // The credits count the one made by the show: 4 items for a plain claim, 8 after a doubling.
    // The way is the number expected in the statistics.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one inventory, so the count starts again from 0 for each.
        Items().SetItem(2001, 0);
        UIMainResultSuccess* screen = Win(100005, {{2001, 4}});
        ASSERT_NE(screen, nullptr);
        // Both failures come before the real choice. That the choice still works afterwards shows
        // that a failure does not use it up.
        screen->VideoEnd(false, {});
        screen->OnPurchasedByDiamondCallBack(false, {});
        EXPECT_EQ(Items().Item(2001), 4) << "a failed advert or payment changes nothing";
        c.choose(*screen);
        EXPECT_EQ(Items().Item(2001), 4 * c.credits);
        const auto reported = Dots("MainBattleSuccessReward");
        ASSERT_EQ(reported.size(), 1u);
        // The colon and the comma tie the match to a whole value, so the stage number cannot be
        // found inside a longer one. The closing brace below does the same for the way, which is
        // the last value of the line.
        EXPECT_NE(reported[0].find(":100005,"), std::string::npos) << reported[0];
        EXPECT_NE(reported[0].find(":" + std::to_string(c.way) + "}"), std::string::npos) << reported[0];
        const auto removed = Dots("DelItem");
        // Every case pays 5 stamina on show. The diamond removal is reported by the callback
        // itself, so it appears although no widget has taken any diamonds here.
        EXPECT_EQ(removed.size(), c.diamonds ? 2u : 1u) << "the stamina, and the diamonds when paid";
        EXPECT_FALSE(screen->button_Sure->interactable());
        EXPECT_FALSE(screen->button_FreeDouble->interactable());
        // Any later choice does nothing more.
        screen->OnClickSure();
        screen->OnClickDoubleFree();
        screen->VideoEnd(true, {});
        screen->OnPurchasedByDiamondCallBack(true, {});
        EXPECT_EQ(Items().Item(2001), 4 * c.credits);
        EXPECT_EQ(Dots("MainBattleSuccessReward").size(), 1u);
        Play(0.1);
        UIManager::Instance().Close(UIMainResultSuccess::Path, false, false, true);
    }
}

TEST_F(ResultScreenTest, TheExitWaitsForTheFlightsOrComesAtOnceWhenNothingFlies) {
    // The top bar is opened beforehand because the coins fly to it.
    UIManager::Instance().Show(UIMainResultSuccess::HudPath);
    UIMainResultSuccess* screen = Win(100004, {{100, 30}});
    screen->OnClickSure();
    // One plus the single flying item, the coins.
    EXPECT_EQ(screen->_FlyNum, 2) << "the coins fly to the top bar";
    // The screen is still there after 1.3 seconds and gone after 1.7, so the exit falls between
    // the two, once the flight has had its time.
    Play(1.3);
    EXPECT_TRUE(Showing(UIMainResultSuccess::Path));
    Play(0.4);
    EXPECT_FALSE(Showing(UIMainResultSuccess::Path));
    EXPECT_EQ(messages.back(), "MainMenuBtnsSwith 5");

    screen = Win(100005, {{2001, 2}});
    screen->OnClickSure();
    EXPECT_EQ(screen->_FlyNum, 1);
    // Checked before any time is played: the tab message goes out within the click itself. The
    // screen is only required to be gone 0.3 seconds later.
    EXPECT_EQ(messages.back(), "MainMenuBtnsSwith 5") << "ids above 1000 never fly: the exit comes at once";
    Play(0.3);
    EXPECT_FALSE(Showing(UIMainResultSuccess::Path));
}

TEST_F(ResultScreenTest, ADefeatChangesNothingAndEachButtonLeadsToItsTab) {
    struct Case {
        const char* name;
        void (UIMainResultFail::*click)();
        int tab;
    } cases[] = {
        {"sure", &UIMainResultFail::OnClickSure, 5},
        {"build", &UIMainResultFail::OnClickBuild, 1},
        {"char", &UIMainResultFail::OnClickChar, 3},
        {"shop", &UIMainResultFail::OnClickShop, 4},
    };
    // A win comes first so that there is progress to lose: the current stage is 100005 afterwards.
    // Stamina and coins are read only after it, so its own changes do not count.
    Win(100004, {{100, 200}});
    UIManager::Instance().Close(UIMainResultSuccess::Path, false, false, true);
    const std::int64_t stamina = Items().Item(ItemManager::PHYSICAL), coins = Items().Item(ItemManager::COIN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool recruitOpen = c.tab == 4;
        // The unlock lasts for the rest of the loop, so this case stands last and the three before
        // it see the button hidden.
        if (recruitOpen) OpenFuncManager::Instance().UnlockFuncID(111);
        // Removes the messages of the earlier case, since the whole list is compared below.
        messages.clear();
        auto* screen = dynamic_cast<UIMainResultFail*>(UIManager::Instance().Show(UIMainResultFail::Path));
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(On(screen->button_Sure));
        EXPECT_TRUE(On(screen->button_Build));
        EXPECT_TRUE(On(screen->button_Char));
        EXPECT_EQ(On(screen->button_Shop), recruitOpen);
        (screen->*c.click)();
        EXPECT_FALSE(Showing(UIMainResultFail::Path)) << "closed at once, without its animation";
        EXPECT_TRUE(Showing(UIMainResultSuccess::HudPath));
        // Compares the complete list, which fixes the order as well: first the top bar's state,
        // then the tab, and nothing else.
        EXPECT_EQ(messages, (std::vector<std::string>{"HUDState 4 false 100 103 101 106",
                                                      "MainMenuBtnsSwith " + std::to_string(c.tab)}));
    }
    // Read after four defeats in a row, so even a small change per defeat would show.
    EXPECT_EQ(Items().Item(ItemManager::PHYSICAL), stamina);
    EXPECT_EQ(Items().Item(ItemManager::COIN), coins);
    // Still the stage the win led to: a defeat neither moves the player on nor sets the progress
    // back.
    EXPECT_EQ(MainLevelManager::Instance().CurStage(), 100005);
}

}  // namespace
