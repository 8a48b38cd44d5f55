/*
 * Sets up a small, fixed debuff instance for the result-screen tests: its tables, today's levels,
 * the screens and two recorders. A test calls `Win`, which builds a battle from one of today's
 * levels and ends it through the real success step, then compares the returned screen with `dots`
 * for statistics and `messages` for broadcasts. The managers involved are singletons, so `SetUp`
 * resets them and `TearDown` clears what a win leaves in the game manager.
 */
#pragma once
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
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/battle/ElementResultSuccessReward.h"
#include "screens/battle/ResultScreenParts.h"
#include "screens/battle/ResultScreenTestKit.h"
#include "screens/battle/debuff/DebuffScreenSlots.h"
#include "screens/battle/debuff/UIDebuffInstanceResultFail.h"
#include "screens/battle/debuff/UIDebuffInstanceResultSuccess.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/core/UIManager.h"

/// Today's three levels pay at ratio 1: levels 1 and 2 the reward of stage 900001 (7
/// coins, 3 of item 108), level 3 that of stage 900002 (5 coins); the item and
/// debuff-instance statistics are written down as "KEY ARG ARG…".
class DebuffResultTest : public ScreenTestBase {
protected:
    // Resets come first, then the tables, then today's levels that refer to them, then the
    // screens. The recorders are attached at the end, so they miss what the setup itself sends.
    void SetUp() override {
        ScreenTestBase::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        // The lambdas capture nothing and so convert to function pointers that one loop can call
        // in the listed order.
        for (auto* m : std::initializer_list<void (*)()>{[] { OpenFuncManager::Instance().SwitchToCloudData(); },
                                                        [] { ItemManager::Instance().SwitchToCloudData(); },
                                                        [] { BuffManager::Instance().SwitchToCloudData(); },
                                                        [] { CharacterManager::Instance().SwitchToCloudData(); },
                                                        [] { Mode().SwitchToCloudData(); }})
            m();
        SetLanguages("");
        std::string levels = Header("DebuffInstanceLevelConfig");
        // The three rows differ only in their id; what sets the levels apart is the stage assigned
        // further down.
        for (int id = 1; id <= 3; ++id) levels += std::to_string(id) + ",1,1,2,0,5,0|3,2|1,0|1,0|1,3,8,1.0,1,602001,1,1005,1\n";
        DebuffInstanceLevelConfig::SetString(levels);
        // The last column lists rewards as item and count: `100|7;108|3` is 7 of item 100 and 3 of
        // item 108.
        DebuffInstanceStageConfig::SetString(Header("DebuffInstanceStageConfig") + "900001,300,10,20,10,0,3,2,1,100|7;108|3\n"
                                                                     "900002,300,10,20,10,0,3,2,1,100|5\n");
        // This table is written out whole, so it brings its own three heading lines: names, types
        // and an empty one. Each has nine columns, as the data row must.
        CommonBuffConfig::SetString("ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
                                    "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
                                    "1,a,12,-1,-1,2.7,0,0,0\n");
        for (int id = 1; id <= 3; ++id) {
            DebuffInstanceLevelData level;
            level.id = id;
            // Levels 1 and 2 share a stage and so a reward, while level 3 has its own, which lets
            // a test tell repeated from different rewards.
            level.stageId = id == 3 ? 900002 : 900001;
            Mode().Data().levelDatas.push_back(level);
        }
        SpawnManager& pools = SpawnManager::Instance();
        pools.Install();
        pools.CreatePool(ElementResultSuccessReward::AssetsName, "UI", 0);
        // The classes have to be registered before the screens are installed.
        DebuffScreenSlots::Regist();
        InstallScreens();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            // `rfind` with position 0 looks at the start only, so this keeps `GetItem` and the
            // keys that begin with `DebuffInstance`.
            if (key != "GetItem" && key.rfind("DebuffInstance", 0) != 0) return;
            std::string line = key;
            // The ordered parser keeps the fields as they were sent, and strings lose their
            // quotes: `GetItem` with the fields 100 and "x" becomes "GetItem 100 x".
            for (const auto& v : nlohmann::ordered_json::parse(value))
                line += " " + (v.is_string() ? v.get<std::string>() : v.dump());
            dots.push_back(line);
        });
        recorded.Listen();
    }
    void TearDown() override {
        // The battle, the extra coins and the coin rate sit in the game manager, which outlives
        // the fixture; left there, they would change the rewards of the next test.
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
        // `id` has to be one of the levels 1 to 3 listed in `SetUp`, as the record found is
        // dereferenced to make the copy.
        return BattleLevelData::CreateDebuffInstanceBattleLevelData(
            std::make_shared<DebuffInstanceLevelData>(*Mode().GetLevelData(id)));
    }
    /// Level `id`'s battle ends won through the battle's own success step.
    UIDebuffInstanceResultSuccess* Win(int id, int extraCoin = 0, float coinRate = 0) {
        Game().battleLevelData = Battle(id);
        // Both values are set on each call, even to their zero defaults, so an earlier win in the
        // same test cannot carry over. They have to be in place before the success step opens the
        // screen.
        Game().SetExtraCoin(extraCoin);
        Game().SetSuccessCoinPre(coinRate);
        // Emptied just before the success step, so both lists describe this win alone.
        dots.clear();
        messages.clear();
        BattleLevelDataDefaults::DebuffInstanceOnSuccess(*Game().battleLevelData);
        // Null when the path holds no screen of this class. The expectation does not stop the
        // test, so the caller asserts the pointer before using it.
        auto* screen = dynamic_cast<UIDebuffInstanceResultSuccess*>(
            UIManager::Instance().GetUIByName(UIDebuffInstanceResultSuccess::Path));
        EXPECT_TRUE(screen && screen->IsShowing());
        return screen;
    }
    // Closes the victory screen between two wins of one test, so that the next one shows it
    // afresh.
    void CloseWin() { UIManager::Instance().Close(UIDebuffInstanceResultSuccess::Path, false, false, true); }
    std::vector<std::string> Dots(const std::string& key) const { return ResultMessages::LinesOf(dots, key); }

    std::vector<std::string> dots;
    // Has to stay above `messages`, which refers to its `lines` and is initialised after it.
    ResultMessages recorded;
    std::vector<std::string>& messages = recorded.lines;
};
