#include "data/progression/MinerManager.h"

#include <gtest/gtest.h>

#include "data/JsonMapper.h"
#include "engine/testing/EngineTest.h"

namespace {

using MinerManagerTest = engine::testing::EngineTest;

TEST_F(MinerManagerTest, SavingARunCopiesItsProgressButNotItsStageAndTheRecordKeepsIt) {
    MinerManager& miner = MinerManager::Instance();
    miner.Data().minerBattleData.StageID = 3;
    MinerBattleData run;
    run.StageID = 9;
    run.CurWave = 4;
    run.HouseHp = 5000000000LL;
    run.CurExp = 12;
    run.SeletectBuffCount = 2;
    run.BuffDic = {{7, 1}, {8, 2}};

    miner.SaveBattleData(run);
    run.CurWave = 5;  // the battle goes on with its own copy

    const MinerBattleData& saved = miner.Data().minerBattleData;
    EXPECT_EQ(saved.StageID, 3);
    EXPECT_EQ(saved.CurWave, 4);
    EXPECT_EQ(saved.HouseHp, 5000000000LL);
    EXPECT_EQ(saved.CurExp, 12);
    EXPECT_EQ(saved.SeletectBuffCount, 2);
    EXPECT_EQ(saved.BuffDic, run.BuffDic);

    const auto reread = data::JsonMapper::ToObject<MinerLocalData>(miner.Data().ToJson());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->minerBattleData.CurWave, 4);
    EXPECT_EQ(reread->minerBattleData.HouseHp, 5000000000LL);
    EXPECT_EQ(reread->minerBattleData.BuffDic, run.BuffDic);
}

}  // namespace
