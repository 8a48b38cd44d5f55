// The victory and defeat screens of the debuff instance over their sample templates.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/level/BattleLevelDataDefaults.h"
#include "config/CommonBuffConfig.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "config/DebuffInstanceStageConfig.h"
#include "config/testing/SampleTableHeader.h"
#include "data/BuffManager.h"
#include "data/CharacterManager.h"
#include "data/CommonData.h"
#include "data/ItemManager.h"
#include "data/OpenFuncManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/battle/ElementResultSuccessReward.h"
#include "screens/battle/ResultScreenParts.h"
#include "screens/battle/ResultScreenTestKit.h"
#include "screens/battle/debuff/DebuffScreenSlots.h"
#include "screens/battle/debuff/UIDebuffInstanceResultFail.h"
#include "screens/battle/debuff/UIDebuffInstanceResultSuccess.h"
#include "ui/ScreenTestBase.h"
#include "ui/UIManager.h"

namespace {

/// Today's three levels pay at ratio 1: levels 1 and 2 the reward of stage 900001 (7
/// coins, 3 of item 108), level 3 that of stage 900002 (5 coins); the item and debuff-instance statistics are written down as "KEY ARG ARG…".
class DebuffResultTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        for (auto* m : std::initializer_list<void (*)()>{[] { OpenFuncManager::Instance().SwitchToCloudData(); },
                                                        [] { ItemManager::Instance().SwitchToCloudData(); },
                                                        [] { BuffManager::Instance().SwitchToCloudData(); },
                                                        [] { CharacterManager::Instance().SwitchToCloudData(); },
                                                        [] { Mode().SwitchToCloudData(); }})
            m();
        SetLanguages("");
        std::string levels = Header("DebuffInstanceLevelConfig");
        for (int id = 1; id <= 3; ++id) levels += std::to_string(id) + ",1,1,2,0,5,0|3,2|1,0|1,0|1,3,8,1.0,1,602001,1,1005,1\n";
        DebuffInstanceLevelConfig::SetString(levels);
        DebuffInstanceStageConfig::SetString(Header("DebuffInstanceStageConfig") + "900001,300,10,20,10,0,3,2,1,100|7;108|3\n"
                                                                     "900002,300,10,20,10,0,3,2,1,100|5\n");
        CommonBuffConfig::SetString("ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
                                    "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
                                    "1,a,12,-1,-1,2.7,0,0,0\n");
        for (int id = 1; id <= 3; ++id) {
            DebuffInstanceLevelData level;
            level.id = id;
            level.stageId = id == 3 ? 900002 : 900001;
            Mode().Data().levelDatas.push_back(level);
        }
        SpawnManager& pools = SpawnManager::Instance();
        pools.Install();
        pools.CreatePool(ElementResultSuccessReward::AssetsName, "UI", 0);
        DebuffScreenSlots::Regist();
        InstallScreens();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](std::string key, std::string value, std::string) {
            if (key != "GetItem" && key.rfind("DebuffInstance", 0) != 0) return;
            std::string line = key;
            for (const auto& v : nlohmann::ordered_json::parse(value))
                line += " " + (v.is_string() ? v.get<std::string>() : v.dump());
            dots.push_back(line);
        });
        recorded.Listen();
    }
    void TearDown() override {
        Game().battleLevelData.reset();
        Game().SetExtraCoin(0);
        Game().SetSuccessCoinPre(0);
        ScreenTestBase::TearDown();
    }
    static std::string Header(const std::string& table) { return config::testing::SampleHeader(table); }
    static DebuffInstanceManager& Mode() { return DebuffInstanceManager::Instance(); }
    static SGameManager& Game() { return SGameManager::Instance(); }
    static ItemLocalData& Items() { return ItemManager::Instance().Item(); }
    /// The battle of today's level `id` (a copy, as the line-up screen starts it).
    static std::shared_ptr<BattleLevelData> Battle(int id) {
        return BattleLevelData::CreateDebuffInstanceBattleLevelData(
            std::make_shared<DebuffInstanceLevelData>(*Mode().GetLevelData(id)));
    }
    /// Level `id`'s battle ends won through the battle's own success step.
    UIDebuffInstanceResultSuccess* Win(int id, int extraCoin = 0, float coinRate = 0) {
        Game().battleLevelData = Battle(id);
        Game().SetExtraCoin(extraCoin);
        Game().SetSuccessCoinPre(coinRate);
        dots.clear();
        messages.clear();
        BattleLevelDataDefaults::DebuffInstanceOnSuccess(*Game().battleLevelData);
        auto* screen = dynamic_cast<UIDebuffInstanceResultSuccess*>(
            UIManager::Instance().GetUIByName(UIDebuffInstanceResultSuccess::Path));
        EXPECT_TRUE(screen && screen->IsShowing());
        return screen;
    }
    void CloseWin() { UIManager::Instance().Close(UIDebuffInstanceResultSuccess::Path, false, false, true); }
    std::vector<std::string> Dots(const std::string& key) const { return ResultMessages::LinesOf(dots, key); }

    std::vector<std::string> dots;
    ResultMessages recorded;
    std::vector<std::string>& messages = recorded.lines;
};

TEST_F(DebuffResultTest, AWinBooksTheLevelAndPaysItsRewardWithTheBonusesOnACopy) {
    const struct {
        float coinRate;
        bool debuffBuff;
        int coins, bonusItem;
    } cases[] = {
        {0.5f, false, 11, 3},  // 3.5 goes to the even 4
        {0, true, 7, 5},       // 2.7 truncates to 2
    };
    int level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(level);
        if (c.debuffBuff) BuffManager::Instance().AddComBuff(1);
        const std::int64_t coinsBefore = Items().Item(ItemManager::COIN);
        UIDebuffInstanceResultSuccess* screen = Win(level, 0, c.coinRate);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(Mode().GetLevelData(level)->isComplete);
        EXPECT_EQ(*screen->rewardDict.TryGet(ItemManager::COIN), c.coins);
        EXPECT_EQ(*screen->rewardDict.TryGet(UIDebuffInstanceResultSuccess::DebuffBonusItem), c.bonusItem);
        EXPECT_EQ(*screen->levelData->RewardDic().TryGet(ItemManager::COIN), 7) << "the level's reward stays";
        EXPECT_EQ(Items().Item(ItemManager::COIN) - coinsBefore, c.coins);
        EXPECT_FALSE(screen->text_ExtraCoin->gameObject()->IsActiveSelf()) << "no coins picked up";
        const std::string id = std::to_string(level);
        const std::string source = " DebuffInstanceBattleSuccessLevel";
        EXPECT_EQ(dots, (std::vector<std::string>{"GetItem 100 " + std::to_string(c.coins) + source,
                                                  "GetItem 108 " + std::to_string(c.bonusItem) + source,
                                                  "DebuffInstanceBattleSuccessLevel " + id}));
        EXPECT_EQ(messages.front(), "HUDState 4 false 100 103 101 106");
        CloseWin();
        ++level;
    }
    EXPECT_EQ(*Win(3, 0, 0.5f)->rewardDict.TryGet(ItemManager::COIN), 7) << "2.5 goes to the even 2";
}

TEST_F(DebuffResultTest, CoinsPickedUpArePaidWithTheBonusAndReportedFirst) {
    const std::int64_t before = Items().Item(ItemManager::COIN);
    UIDebuffInstanceResultSuccess* screen = Win(1, 5, 0.5f);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->extraCoin, 8) << "1.5 x 5 = 7.5 goes to the even 8";
    EXPECT_TRUE(screen->text_ExtraCoin->gameObject()->IsActiveSelf());
    EXPECT_EQ(screen->text_ExtraCoin->text(), "8");
    EXPECT_EQ(Items().Item(ItemManager::COIN) - before, 8 + 11);
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.front(), "GetItem 100 8 DebuffInstanceBattleSuccessLevel");
    EXPECT_EQ(dots.back(), "DebuffInstanceBattleSuccessLevel 1");
}

TEST_F(DebuffResultTest, AWinTheLevelsDoNotBookPaysNothing) {
    struct Case {
        const char* what;
        int level;
        bool firstWon;
    } cases[] = {
        {"the level before it is not won", 2, false},
        {"already won", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mode().Data().levelDatas[0].isComplete = c.firstWon;
        const std::int64_t before = Items().Item(ItemManager::COIN);
        UIDebuffInstanceResultSuccess* screen = Win(c.level, 5, 0.5f);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->rewardDict.empty());
        EXPECT_EQ(Items().Item(ItemManager::COIN), before);
        EXPECT_TRUE(Dots("GetItem").empty());
        EXPECT_TRUE(Logged("UIDebuffInstanceResultSuccess: level " + std::to_string(c.level) +
                           " was not booked; nothing credited"));
        CloseWin();
    }
    EXPECT_FALSE(Mode().GetLevelData(2)->isComplete);
}

TEST_F(DebuffResultTest, SureFliesTheCoinsAndLeavesForTheHubAfterTheBurstOrAtOnce) {
    UIManager::Instance().Show(ResultScreenParts::HudPath);
    UIDebuffInstanceResultSuccess* screen = Win(1);
    ASSERT_TRUE(screen);
    dots.clear();
    screen->OnClickSure();
    EXPECT_EQ(screen->FlyNum, 2) << "the coins fly; item 108 has no slot on the top bar";
    EXPECT_EQ(dots, std::vector<std::string>{"DebuffInstanceBattleSuccessReward 1"});
    EXPECT_FALSE(screen->button_Sure->interactable());
    Play(1.3);
    EXPECT_TRUE(ResultMessages::Showing(UIDebuffInstanceResultSuccess::Path));
    Play(0.4);
    EXPECT_FALSE(ResultMessages::Showing(UIDebuffInstanceResultSuccess::Path));
    EXPECT_EQ(messages.back(), "MainMenuBtnsSwith 5");

    // A win that booked nothing has nothing to fly.
    screen = Win(1);
    screen->OnClickSure();
    EXPECT_EQ(screen->FlyNum, 1);
    EXPECT_EQ(messages.back(), "MainMenuBtnsSwith 5") << "the exit comes at once";
}

TEST_F(DebuffResultTest, ADefeatBooksNothingAndEachButtonLeadsHomeToItsTab) {
    struct Case {
        void (UIDebuffInstanceResultFail::*click)();
        int tab;
    } cases[] = {{&UIDebuffInstanceResultFail::OnClickSure, 5},
                 {&UIDebuffInstanceResultFail::OnClickBuild, 1},
                 {&UIDebuffInstanceResultFail::OnClickChar, 3},
                 {&UIDebuffInstanceResultFail::OnClickShop, 4}};
    const std::int64_t coins = Items().Item(ItemManager::COIN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        if (c.tab == 4) OpenFuncManager::Instance().UnlockFuncID(UIDebuffInstanceResultFail::shopFuncID);
        Game().battleLevelData = Battle(1);
        BattleLevelDataDefaults::DebuffInstanceOnFail(*Game().battleLevelData);
        auto* screen = dynamic_cast<UIDebuffInstanceResultFail*>(
            UIManager::Instance().GetUIByName(UIDebuffInstanceResultFail::Path));
        ASSERT_TRUE(screen && screen->IsShowing());
        EXPECT_EQ(screen->exitButton_Shop->gameObject()->IsActiveSelf(), c.tab == 4);
        messages.clear();
        (screen->*c.click)();
        EXPECT_FALSE(ResultMessages::Showing(UIDebuffInstanceResultFail::Path));
        EXPECT_EQ(messages, (std::vector<std::string>{"HUDState 4 false 100 103 101 106",
                                                      "MainMenuBtnsSwith " + std::to_string(c.tab)}));
    }
    EXPECT_FALSE(Mode().GetLevelData(1)->isComplete);
    EXPECT_EQ(Items().Item(ItemManager::COIN), coins);
}

}  // namespace
