/*
 * Drives the house singleton through installs and purchases against a six-row level table, and
 * checks what a level unlocks, costs and reports. The fixture loads the table and two buffs.
 * `Start` then writes level and experience, installs the house and empties the event log.
 * Messages, statistics and task events all go into one list, so their relative order is checked
 * along with their content. Because the house is a singleton, tests that need a second starting
 * level call `Uninstall` before starting again.
 */
#include "data/community/HouseManager.h"

#include <gtest/gtest.h>

#include "config/HouseConfig.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/items/ItemManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskEventLines.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace {

using Lines = std::vector<std::string>;

// Six levels: floors at 1, 3 and 5; buff 51001 at levels 2 and 4, buff 52001 at level 6.
constexpr const char* kRows =
    "1,1,Floor_1,100,0,10,20,0,0,0\n"
    "2,0,Fitment_1,200,150,15,150,1,51001,1\n"
    "3,1,Floor_2,400,300,20,30,0,0,0\n"
    "4,0,Fitment_2,700,500,30,40,2,51001,3\n"
    "5,1,Floor_3,1000,800,40,50,0,0,0\n"
    "6,0,Fitment_3,1500,900,50,600,3,52001,2\n";

// Hit points start from a base of 200 in these tests: level 4 has `HpAdd` 500 and is expected to
// give 700.
class HouseManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        // Three header lines (names, types, an empty one) precede the rows. `Exp` is the
        // cumulative threshold, while `ExpAdd` is what one purchase gives.
        HouseConfig::SetString(
            "ID,Unlock,FitmentUnlock,Exp,HpAdd,Cost,ExpAdd,UnlockAttrbID,BuffID,BuffFrom\n"
            "int,int,string,int,int,int,int,int,int,int\n,,,,,,,,,\n" +
            std::string(kRows));
        // Each buff's first level text is its life time: 1 + 0.5 per level.
        for (int id : {51001, 52001}) {
            auto buff = std::make_shared<BuffData>();
            buff->IsShowLifeTime = true;
            buff->LifeTime = 1;
            buff->LifeTimeUpCoefficient = 0.5f;
            BuffManager::Instance().BuffDataDic.item[id] = buff;
        }
        GuideManager::Instance().SwitchToCloudData();
        ItemManager::Instance().SwitchToCloudData();
        House().SwitchToCloudData();
        // Logs the floor count as it stands while the message is delivered, which shows whether
        // listeners run before or after the recount.
        MsgManager::Instance().Register(BattleMsg::UpHouseLevel, MsgManager::MsgDelegate::Make([this](MsgArgs*) {
            events.push_back("msg 142 floors " + std::to_string(House().CurMaxFloor));
        }));
        RecordTaskEvents(events);
        LogicStatiscManager::Instance().Triggered.Add([this](auto type, int a, int b, int c, int pro) {
            events.push_back("statistic " + std::to_string(static_cast<int>(type)) + " " + std::to_string(a) + " " +
                             std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(pro));
        });
    }
    static HouseManager& House() { return HouseManager::Instance(); }
    static void Bricks(std::int64_t n) { ItemManager::Instance().Item().SetItem(HouseManager::BrickItem, n); }
    static std::int64_t Bricks() { return ItemManager::Instance().Item().Item(HouseManager::BrickItem); }
    // The record is written before `Install`, which counts floors and buffs from the saved level.
    // Clearing the log last leaves only what the test itself triggers.
    void Start(int level, int exp = 0) {
        House().Data().Level = level;
        House().Data().Exp = exp;
        House().Install();
        DataManager::Instance().DataInstallEnd.Invoke();
        events.clear();
    }
    Lines events;
};

// Level 4 reaches rows 1 to 4: two of them open floors, and rows 2 and 4 both carry buff 51001,
// giving count 2. Its type is (51001 - 50000) / 1000 = 1 and its value 1 + 0.5 × 1 = 1.5.
TEST_F(HouseManagerTest, InstallCountsFloorsFitmentsAndTheirBuffsUpToTheLevel) {
    Start(4);
    EXPECT_EQ(House().FloorUnlockLevels, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(House().LevelToFitmentList, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(House().CurMaxFloor, 2);
    EXPECT_EQ(House().MaxLevel, 6);
    EXPECT_EQ(House().MaxExp, 1500);
    EXPECT_EQ(House().guidJiugui, 3);
    EXPECT_EQ(House().guidDiaYvDaye, 5);
    EXPECT_EQ(House().FitmentBuffDic, (std::map<int, int>{{51001, 2}, {52001, 0}}));
    EXPECT_EQ(House().FitmentBuffFromDic, (std::map<int, int>{{51001, 1}, {52001, 2}})) << "the first row's target";
    // Type 2 is not reached yet, yet it has its entry.
    EXPECT_EQ(House().FitmentBuffTypeDic, (std::map<int, float>{{1, 1.5f}, {2, 0.0f}}));
    EXPECT_EQ(House().GetFitmentBuffValue(51001), "1.5");
    EXPECT_EQ(House().GetFitmentBuffValue(50001), "0");
    EXPECT_TRUE(GuideManager::Instance().IsSaveGuide(HouseManager::FloorTwoGuide));
    EXPECT_FALSE(GuideManager::Instance().IsSaveGuide(HouseManager::FloorThreeGuide));

    const struct {
        int floor;
        bool open;
        int level;
    } floors[] = {{0, true, 1}, {1, true, 3}, {2, false, 5}, {3, false, -1}, {-1, false, -1}};
    for (const auto& f : floors) {
        EXPECT_EQ(House().IsUnlockFloor(f.floor), f.open) << f.floor;
        EXPECT_EQ(House().UnlockFloorLevel(f.floor), f.level) << f.floor;
    }
    // Uninstalling leaves zero floors, not the 1 a house has before its first install.
    House().Uninstall();
    EXPECT_EQ(House().CurMaxFloor, 0);
    EXPECT_TRUE(House().FitmentBuffDic.empty());
}

// From 90, the first row's 20 makes 110, which reaches the threshold of 100: the level becomes 2
// and experience stays at 100. Statistic 12 therefore reports a gain of 10, not 20. In the last
// row 1000 + 600 is cut to 1500 and the level becomes 7, one past the table. "floors 1" on
// reaching level 3 shows that the message precedes the recount.
TEST_F(HouseManagerTest, APurchaseAddsExpAndCrossingTheThresholdRaisesOneLevelAndLosesTheSurplus) {
    const struct {
        const char* name;
        int level, exp;
        int levelAfter, expAfter, paid;
        Lines events;
    } cases[] = {
        {"below the threshold", 1, 0, 1, 20, 10,
         {"statistic 6 -1 -1 1 1", "statistic 12 -1 -1 20 20", "achievement 5 1 1", "pool 5 1 1"}},
        {"crossing it", 1, 90, 2, 100, 10,
         {"msg 142 floors 1", "statistic 6 -1 -1 2 1", "statistic 12 -1 -1 100 10", "achievement 5 1 2",
          "pool 5 1 2"}},
        {"a floor level", 2, 190, 3, 200, 15,
         {"msg 142 floors 1", "statistic 6 -1 -1 3 1", "statistic 12 -1 -1 200 10", "achievement 5 1 3",
          "pool 5 1 3"}},
        {"the last level", 6, 1000, 7, 1500, 50,
         {"msg 142 floors 3", "statistic 6 -1 -1 7 1", "statistic 12 -1 -1 1500 500", "achievement 5 1 7",
          "pool 5 1 7"}},
        {"complete: nothing", 7, 1500, 7, 1500, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh install, since floor and buff counts would otherwise carry over
        // from the previous one.
        House().Uninstall();
        Start(c.level, c.exp);
        Bricks(100);
        House().GetMoreExp();
        EXPECT_EQ(House().GetHouseLevel(), c.levelAfter);
        EXPECT_EQ(House().GetHouseExp(), c.expAfter);
        EXPECT_EQ(Bricks(), 100 - c.paid) << "the row of the level before the purchase";
        // Removed by value, so the position of the spending event among the others is not checked.
        // The complete house pays 0 and has no such event to remove.
        std::erase(events, "pool 13 " + std::to_string(c.paid) + " 103");  // the bricks' own spending event
        EXPECT_EQ(events, c.events) << "the level message comes before the floor count";
    }
    EXPECT_EQ(House().CurMaxFloor, 3);
    EXPECT_EQ(House().HouseCurHP(), 200 + 900) << "the complete house uses the last row";
    EXPECT_FALSE(House().RedAll());
}

// Buff values are reached by two paths, a level-up in play and a count at install. Both must
// agree, or a bonus would change when the game restarts.
TEST_F(HouseManagerTest, AFitmentReachedInPlayIsValuedAsTheNextStartWillValueIt) {
    Start(3, 690);
    Bricks(100);
    House().GetMoreExp();
    ASSERT_EQ(House().GetHouseLevel(), 4);
    EXPECT_EQ(House().FitmentBuffDic.at(51001), 2);
    const std::map<int, float> inPlay = House().FitmentBuffTypeDic;
    EXPECT_EQ(inPlay.at(1), 1.5f) << "the buff's value at its second level";
    House().Uninstall();
    Start(4);
    EXPECT_EQ(House().FitmentBuffTypeDic, inPlay);
}

// The value is read at index count - 1, so one reached row gives 1 + 0.5 × 0 = 1. Using the count
// itself as the index would give 1.5.
TEST_F(HouseManagerTest, AFitmentBuffAtItsFirstLevelAddsItsFirstLevelsValue) {
    Start(2);
    EXPECT_EQ(House().FitmentBuffDic.at(51001), 1);
    EXPECT_EQ(House().GetFitmentBuffValue(51001), "1");
    EXPECT_EQ(House().FitmentBuffTypeDic, (std::map<int, float>{{1, 1.0f}, {2, 0.0f}})) << "at install";

    House().Uninstall();
    Start(1, 90);
    Bricks(100);
    House().GetMoreExp();
    ASSERT_EQ(House().GetHouseLevel(), 2);
    EXPECT_EQ(House().FitmentBuffTypeDic.at(1), 1.0f) << "reached in play";
}

TEST_F(HouseManagerTest, HpPowerAndTheRedDotFollowTheLevel) {
    Start(4);
    EXPECT_EQ(House().HouseCurHP(), 700);
    const struct {
        float coefficient;
        int power;
    } powers[] = {{1, 700}, {0.5f, 350}, {0.0025f, 2}, {0.0035f, 2}, {0.0045f, 3}};  // 1.75, 2.45, 3.15
    for (const auto& p : powers) {
        // The coefficient is changed without reinstalling, so `CountPower` has to read it on each
        // call.
        CommonData::Instance->HousePowerCoefficient = p.coefficient;
        EXPECT_EQ(House().CountPower(), p.power) << p.coefficient;
    }
    // Hit points of 5 and 3 at half strength: halves go to the even neighbour.
    CommonData::Instance->HousePowerCoefficient = 0.5f;
    House().Data().Level = 2;
    // Level 2 adds 150, so the hit points are 5, 3 and 7, and the halves 2.5, 1.5 and 3.5 become
    // 2, 2 and 4. Rounding halves up would give 3 for the first.
    for (auto [initHp, power] : {std::pair{-145, 2}, {-147, 2}, {-143, 4}}) {
        CommonData::Instance->HouseInitHP = initHp;
        EXPECT_EQ(House().CountPower(), power) << initHp;
    }
    // Level 2 costs 15 bricks, so 14 is just short and 15 is exactly enough.
    Bricks(14);
    EXPECT_FALSE(House().RedAll());
    Bricks(15);
    EXPECT_TRUE(House().RedAll());
}

// The listener is added after `Start`, so only saves made in play are counted. Reaching level 3
// saves the second floor's tutorial and level 5 the third's; the extra `CheckGuide` between them
// must not save again.
TEST_F(HouseManagerTest, TheFloorTutorialsAreSavedOnceEach) {
    Start(1, 190);
    int saves = 0;
    MsgManager::Instance().Register(BattleMsg::SaveGuide, MsgManager::MsgDelegate::Make([&](MsgArgs*) { ++saves; }));
    Bricks(1000);
    House().GetMoreExp();  // to 2
    EXPECT_EQ(saves, 0);
    House().Data().Exp = 390;
    House().GetMoreExp();  // to 3
    EXPECT_EQ(saves, 1);
    House().CheckGuide();
    EXPECT_EQ(saves, 1);
    House().Data().Exp = 990;
    House().Data().Level = 4;
    House().GetMoreExp();  // to 5
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(GuideManager::Instance().IsSaveGuide(HouseManager::FloorThreeGuide));
}

// Integer division drops the fraction: 49500 gives -0.5, hence 0, and 1 gives -49.999, hence -49.
// Ids below 1 skip the division and return -1.
TEST_F(HouseManagerTest, BuffTypeTruncatesTowardZero) {
    struct Case {
        int buffId, type;
    } cases[] = {{51001, 1}, {52999, 2}, {50000, 0}, {49500, 0}, {48000, -2}, {1, -49}, {0, -1}, {-5, -1}};
    for (const Case& c : cases) EXPECT_EQ(HouseManager::GetBuffTypeByBuffID(c.buffId), c.type) << c.buffId;
}

}  // namespace
