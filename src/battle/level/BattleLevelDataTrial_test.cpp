/*
 * Checks the descriptions that `CreateByTrial` builds from a trial row: line-up, house, bonds,
 * mode data and callbacks. The fixture loads small config tables from strings, and the tests pick
 * a battle by trial id and index, then read the result through helpers that unwrap the two
 * `std::any` members. No battle is installed or played; only the returned description is examined.
 */
#include <gtest/gtest.h>

#include "battle/level/BattleLevelData.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "config/FriendConfig.h"
#include "config/FriendLevelConfig.h"
#include "config/HouseConfig.h"
#include "config/MinerSatageConfig.h"
#include "config/StageConfig.h"
#include "config/TrialLevelConfig.h"
#include "data/CommonData.h"
#include "data/community/HouseManager.h"
#include "data/progression/DebuffInstanceLevelData.h"
#include "data/progression/ExpeditionInstanceLevelData.h"
#include "data/progression/MinerBattleData.h"
#include "engine/testing/EngineTest.h"

namespace {

using Callback = BattleLevelData::Callback;

/// Trial 7 fights one battle of each mode type; every battle borrows the sample pool row 1
/// (roles 1001, 1002 and 1004 on sites 0, 3 and 5; house level 5 with 6000 HP).
class TrialDescriptionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        // Only the `HpAdd` of level 5, 50, matches the last addend in the house HP expected below.
        // The `Unlock` column adds up to 2, the expected floor count.
        HouseConfig::SetString(
            "ID,Unlock,FitmentUnlock,Exp,HpAdd,Cost,ExpAdd,UnlockAttrbID,BuffID,BuffFrom\n"
            "int,int,string,int,int,int,int,int,int,int\n,,,,,,,,,\n"
            "1,1,f,0,10,0,0,0,0,0\n2,0,f,0,20,0,0,0,0,0\n3,1,f,0,30,0,0,0,0,0\n4,0,f,0,40,0,0,0,0,0\n"
            "5,0,f,0,50,0,0,0,0,0\n");
        HouseManager::Instance().MaxLevel = 5;
        // The lists are read by the same index: battle 0 of trial 7 has type 1 and level 2, battle
        // 4 has type 4 and level 100001. Trial 8 has two levels but a single type and pool, for
        // the index test.
        TrialLevelConfig::SetString(
            "ID,Bg,Type,LevelId,TextWinLevelList,CharacterConfigList,DailyBattleCount,DailyRewardCount,Reward\n"
            "int,string,int list,int list,int list,int list,int,int,int-int map\n,,,,,,,,\n"
            "7,bg,1;2;3;5;4;0,2;2;1;1;100001;100001,,1;1;1;1;1;1,1,1,\n"
            "8,bg,1,2;3,,1;1,1,1,\n");
        FriendConfig::SetString(
            "ID,Name,BuffID,Friends,NeedLevel,BuffLevelSpace,BuffFrom,MaxLevel\n"
            "int,int,int,int list,int,int,int,int\n,,,,,,,\n"
            "20001,0,3001,1001;1002,1,1,2,5\n20002,0,3002,1001;1003,1,1,2,5\n20003,0,3003,,1,1,2,5\n"
            "40002,0,3004,1004,1,1,2,5\n");
        // Row 1002 gives the first bond a second level with buff level 9, so picking the wrong
        // level would show as 9 instead of 3.
        FriendLevelConfig::SetString("ID,UnlockLevel,Cost,BuffLevel\nint,int,int,int\n,,,\n"
                                     "1001,1,0,3\n1002,2,0,9\n2001,1,0,4\n3001,1,0,5\n");
    }
    // Dereferences without a check, so the id must be one of the trials loaded above.
    static const TrialLevelConfig& Trial(int id) { return *TrialLevelConfig::GetConfigByID(id); }
    static std::shared_ptr<BattleLevelData> Battle(int trialId, int idx) {
        return BattleLevelData::CreateByTrial(Trial(trialId), idx, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // Gives null unless the member holds exactly a `const Row*`, so a row of another mode counts
    // as missing.
    template <class Row>
    static const Row* ConfigOf(const BattleLevelData& data) {
        const Row* const* row = std::any_cast<const Row*>(&data.customConfig);
        return row ? *row : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> DataOf(const BattleLevelData& data) {
        const auto* held = std::any_cast<std::shared_ptr<T>>(&data.customData);
        return held ? *held : nullptr;
    }
};

TEST_F(TrialDescriptionTest, LineUpAndHouseComeFromThePoolRow) {
    // Battle 4 is the main stage one; it uses pool row 1 like the others.
    auto data = Battle(7, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->levelId, 100001);
    EXPECT_EQ(data->battleCharacterIdToSite, (std::map<int, int>{{1001, 0}, {1002, 3}, {1004, 5}}));
    const auto& role = data->battleCharacterSiteToRole.at(0);
    // Compares the shared pointers, so both maps must hold the same role object and not equal
    // copies.
    EXPECT_EQ(role, data->battleCharacterIdToRole.at(1001));
    EXPECT_EQ(role->roleLevel, 30);
    EXPECT_EQ(data->houseData->curHouseLevel, 5);
    EXPECT_EQ(data->houseData->curHouseMaxFloor, 2);
    EXPECT_EQ(data->houseData->curHouseHp, 6000 + 200 + 50);
}

TEST_F(TrialDescriptionTest, ModeDataAndRowFollowTheBattlesType) {
    {
        SCOPED_TRACE("miner");
        auto data = Battle(7, 0);
        auto run = DataOf<MinerBattleData>(*data);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->StageID, 2);
        EXPECT_EQ(run->CurWave, 0);
        EXPECT_EQ(run->HouseHp, data->houseData->curHouseHp);
        // Experience and buffs are not set by the trial itself, so these two show that the run was
        // reset.
        EXPECT_EQ(run->CurExp, 0);
        EXPECT_TRUE(run->BuffDic.empty());
        ASSERT_NE(ConfigOf<MinerSatageConfig>(*data), nullptr);
        EXPECT_EQ(ConfigOf<MinerSatageConfig>(*data)->ID, 2);
    }
    {
        SCOPED_TRACE("debuff instance");
        auto data = Battle(7, 1);
        ASSERT_NE(DataOf<DebuffInstanceLevelData>(*data), nullptr);
        EXPECT_EQ(DataOf<DebuffInstanceLevelData>(*data)->id, 2);
        // This mode fills only `customData`; the character fragment battle below fills only
        // `customConfig`.
        EXPECT_FALSE(data->customConfig.has_value());
    }
    {
        SCOPED_TRACE("expedition");
        auto data = Battle(7, 2);
        auto level = DataOf<ExpeditionInstanceLevelData>(*data);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->id, 1);
        EXPECT_FALSE(level->key.has_value());
    }
    {
        SCOPED_TRACE("character fragment");
        auto data = Battle(7, 3);
        ASSERT_NE(ConfigOf<CharFragInstanceLevelConfig>(*data), nullptr);
        EXPECT_EQ(ConfigOf<CharFragInstanceLevelConfig>(*data)->ID, 1);
        EXPECT_FALSE(data->customData.has_value());
    }
    // Types 4 and 0 both end in the default case, so each reads its level as a main stage row.
    for (int idx : {4, 5}) {
        SCOPED_TRACE(idx);  // the main stage type, and any other value
        auto data = Battle(7, idx);
        ASSERT_NE(ConfigOf<StageConfig>(*data), nullptr);
        EXPECT_EQ(ConfigOf<StageConfig>(*data)->ID, 100001);
    }
}

TEST_F(TrialDescriptionTest, BondsWhoseRolesAllStandInTheLineUpAreActiveAtTheirFirstLevel) {
    auto data = Battle(7, 4);
    // 20002 lacks role 1003; 20003 names no role and always holds; 40002 reads level row 2001.
    EXPECT_EQ(data->friendEffectiveDic, (std::map<int, int>{{20001, 3}, {20003, 5}, {40002, 4}}));
}

TEST_F(TrialDescriptionTest, TheGivenCallbacksAreStoredWithoutDefaults) {
    std::vector<std::string> ran;
    // Makes a callback that adds its own name to `ran`, so the list shows which slot each argument
    // ended up in.
    auto mark = [&ran](const char* what) { return [&ran, what](BattleLevelData&) { ran.push_back(what); }; };
    auto data = BattleLevelData::CreateByTrial(Trial(7), 4, nullptr, mark("success"), mark("fail"), mark("exit"),
                                               mark("extra"));
    EXPECT_FALSE(data->onEnter);
    // `CreateByTrial` takes no argument for this one, so it stays empty.
    EXPECT_FALSE(data->onCustom);
    for (auto* cb : {&data->onSuccess, &data->onFail, &data->onExit, &data->onShowExtraUI}) (*cb)(*data);
    EXPECT_EQ(ran, (std::vector<std::string>{"success", "fail", "exit", "extra"}));
}

TEST_F(TrialDescriptionTest, AnIndexOutsideTheTrialsListsGivesNoDescription) {
    struct Case {
        // One past the last battle, a negative index, and an index that is valid for the levels
        // only.
        int trial, idx;
    } cases[] = {{7, 6}, {7, -1}, {8, 1}};  // trial 8 lists one type for two levels
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        EXPECT_EQ(Battle(c.trial, c.idx), nullptr);
    }
    // One error line for each refused call.
    EXPECT_EQ(LinesWith("TrialLevelConfig").size(), 3u);
    // The same trial still gives a description for the index that all its lists contain.
    EXPECT_NE(Battle(8, 0), nullptr);
}

}  // namespace
