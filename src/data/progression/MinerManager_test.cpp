/*
 * Plays the mining mode without a battle and checks the saved record after each step. A run opens
 * with `StartEnterBattle` or `ContinueEnterBattle`, `Reach` writes a wave into the record, and
 * `FinishEnterBattle` books drops from what was saved, so the three have to come in that order.
 * Manager, record and config rows are shared objects, which is why the fixture sets stage 1 and
 * the daily maximum before a test starts. Time moves by hand: `TimeTools` sets the clock, and
 * `Loop::Step` supplies the frame in which the manager notices it.
 */
#include "data/progression/MinerManager.h"

#include <gtest/gtest.h>

#include "config/MinerBuffConfig.h"
#include "config/MinerRogPoolConfig.h"
#include "config/MinerSatageConfig.h"
#include "data/CommonData.h"
#include "data/json/JsonMapper.h"
#include "data/account/OpenFuncManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MinerBuffOffer.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "engine/core/Loop.h"
#include "engine/math/Random.h"
#include "framework/Formula.h"
#include "framework/BattleMsg.h"
#include "framework/RandomHelper.h"
#include "framework/TimeTools.h"

namespace {

// 2023-11-14 22:13:20 UTC.
constexpr std::int64_t Start = 1'700'000'000;

class MinerManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrepareRoleData();
        TimeTools::SetDateTimeStart(Start);
        CommonData::Instance->MinerChallengeMaxCount = 5;
        // Stage 1 as the drop rules are easiest read: milestones 5 and 10, 2 ores a wave.
        MinerSatageConfig& row = Stage(1);
        // With these numbers a fresh run to wave 12 books 12 * 2 = 24 normal drops, 1 for
        // milestone 5 and 20 for milestone 10. The expected maps below follow from them.
        row.MaxWave = 20;
        row.NormalDropNum = 2;
        row.SpecificDropKey = {5, 10};
        row.SpecificDropNum.clear();
        row.SpecificDropNum.Add(5, 1);
        row.SpecificDropNum.Add(10, 20);
        // Other achievement types are dropped here, so the size of `completed` counts finished
        // runs alone.
        AchievementManager::Instance().Triggered.Add(
            [this](AchievementType type, const std::vector<int>& args) {
                if (type == AchievementType::CompleteLevel) completed.push_back(args);
            });
    }
    // A writable reference into the config table: a change made through it is what the manager and
    // `MinerStage` read next. The id has to exist, as the pointer is not checked.
    static MinerSatageConfig& Stage(int id) { return *MinerSatageConfig::GetConfigByID(id); }
    MinerManager& Miner() { return MinerManager::Instance(); }
    MinerLocalData& Record() { return Miner().Data(); }
    // Returns a copy, so `Booked(1)[5]` reads a missing key as 0 without adding it to the record.
    // The stage itself does get an empty entry if it had none.
    std::map<int, int> Booked(int stage) { return Record().StageRewardDic[stage]; }
    /// A run on stage 1 that reached `wave`, closed or left.
    void Reach(int wave) {
        // Starts from the saved snapshot so that house HP, buffs and the rest stay as they were
        // and only the wave moves. Call it after the run is opened.
        MinerBattleData run = Record().minerBattleData;
        run.CurWave = wave;
        Miner().SaveBattleData(run);
    }

    std::vector<std::vector<int>> completed;
};

TEST_F(MinerManagerTest, TheDaysRunsAreSetOnTheFirstFrameOpenWithoutCarryOverAndOnlyClosedRunsSpendThem) {
    Record().RemainingChallengeCount = 2;  // yesterday's leftovers
    Miner().Install();
    engine::Loop::Step(0.02);
    EXPECT_EQ(Record().RemainingChallengeCount, 2) << "a closed feature keeps its count";

    OpenFuncManager::Instance().UnlockFuncID(MinerManager::FUNC_ID);
    MsgArgs opened(MsgArgs::Array{MinerManager::FUNC_ID});
    // The refill is expected straight after the broadcast, with no frame in between: the unlock
    // handler itself does the work.
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &opened);
    EXPECT_EQ(Record().RemainingChallengeCount, 5);
    EXPECT_EQ(Record().RefreshChallengeCountTimeStamp, TimeTools::NextDay0());

    // Reinstalled with the feature open: the first frame refills a stale day.
    Miner().Uninstall();
    Record().RemainingChallengeCount = 3;
    // A stamp of 0 lies before the set clock, so the day counts as over and the 3 runs are
    // replaced by 5, not added to them.
    Record().RefreshChallengeCountTimeStamp = 0;
    Miner().Install();
    EXPECT_EQ(Record().RemainingChallengeCount, 3) << "nothing before the first frame";
    engine::Loop::Step(0.02);
    EXPECT_EQ(Record().RemainingChallengeCount, 5);

    // The cases build on each other: leaving keeps all 5 runs, then a second start replaces the
    // run still open, and closing that one brings the count to 4.
    const struct {
        bool isExit;
        int left;
    } closes[] = {{true, 5}, {false, 4}};
    for (const auto& c : closes) {
        SCOPED_TRACE(c.isExit);
        Miner().StartEnterBattle(1);
        Reach(3);
        Miner().FinishEnterBattle(1, c.isExit);
        EXPECT_EQ(Record().RemainingChallengeCount, c.left);
        EXPECT_EQ(Record().minerBattleData.StageID, c.isExit ? 1 : -1) << "a left run stays open";
    }
    // Asks for 9 with 4 left, which empties the count; the refill below therefore has to go from 0
    // to 5.
    EXPECT_EQ(Miner().UseRemainingChallengeCount(9), 4) << "never more than is left";

    // One second past the saved midnight. The count changes in the frame that follows, not when
    // the clock is set.
    TimeTools::SetDateTimeStart(Record().RefreshChallengeCountTimeStamp + 1);
    engine::Loop::Step(0.02);
    EXPECT_EQ(Record().RemainingChallengeCount, 5) << "the next midnight refills";
}

TEST_F(MinerManagerTest, DropsAreBookedOnceForEachMilestoneAndNormalDropsOnlyForWavesBeyondTheLastBooking) {
    Miner().StartEnterBattle(1);
    Reach(12);
    Miner().FinishEnterBattle(1, true);
    EXPECT_EQ(Booked(1), (std::map<int, int>{{0, 24}, {5, 1}, {10, 20}}));
    EXPECT_EQ(Record().StageWaveRecordDic[1], (std::vector<int>{12, 12}));

    // Continuing takes wave 12 as already booked, so reaching 15 adds (15 - 12) * 2 = 6 normal
    // drops, 24 to 30, and neither milestone a second time.
    ASSERT_TRUE(Miner().ContinueEnterBattle(1));
    EXPECT_EQ(Miner().preWaveIdx, 12);
    Reach(15);
    Miner().FinishEnterBattle(1, false);
    EXPECT_EQ(Booked(1), (std::map<int, int>{{0, 30}, {5, 1}, {10, 20}}));
    // One report for a run played in two parts: leaving at wave 12 sent none.
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], (std::vector<int>{1, 5, 1, 15}));
    EXPECT_FALSE(Miner().ContinueEnterBattle(1)) << "a closed run cannot be continued";

    // Key 5 claimed to the last one: later runs never book it again, key 10 stays booked.
    EXPECT_EQ(Miner().ClaimStageReward(1, 5, 1), 1);
    // Each run is fresh and books all of its 11 waves: 30 + 2 * 22 = 74. Milestone 5 is held back
    // by its claim mark, milestone 10 by the 20 drops still waiting.
    for (int run = 0; run < 2; ++run) {
        Miner().StartEnterBattle(1);
        Reach(11);
        Miner().FinishEnterBattle(1, false);
    }
    EXPECT_EQ(Booked(1), (std::map<int, int>{{0, 74}, {5, 0}, {10, 20}}));
    EXPECT_EQ(Record().StageWaveRecordDic[1], (std::vector<int>{11, 15})) << "the best wave stays";
    EXPECT_TRUE(MinerStage(1).isClaimReward(5));
}

TEST_F(MinerManagerTest, ClaimsTakeWhatIsBookedAndAFullyClaimedStageStartsOverWithItsBestWave) {
    Record().StageRewardDic[1] = {{0, 5}};
    // Run in order on the same 5 drops: 3 taken leaves 2, asking for 5 then yields those 2 and
    // sets the mark, and a further claim yields nothing. A `mark` of -1 means the key must not
    // appear among the marks at all.
    const struct {
        int key, count, taken, left, mark;
    } claims[] = {{0, 3, 3, 2, 0}, {0, 5, 2, 0, 1}, {0, 5, 0, 0, 1}, {7, 1, 0, 0, -1}};
    for (const auto& c : claims) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Miner().ClaimStageReward(1, c.key, c.count), c.taken);
        if (c.mark >= 0) {
            EXPECT_EQ(Record().StageRewardClaimDic[1][c.key], c.mark);
        } else {
            // `contains` is needed here, since indexing would insert the very key whose absence is
            // checked.
            EXPECT_FALSE(Record().StageRewardClaimDic[1].contains(c.key)) << "nothing booked, nothing marked";
        }
        EXPECT_EQ(Booked(1)[c.key], c.left);
    }
    EXPECT_EQ(Miner().ClaimStageReward(9, 0, 1), 0);

    // Stage 1 has nothing waiting and every mark set, so it qualifies to start over; stage 2 keeps
    // 3 normal drops and does not.
    Record().StageRewardDic[1] = {{0, 0}, {5, 0}, {10, 0}};
    Record().StageRewardClaimDic[1] = {{0, 1}, {5, 1}, {10, 1}};
    Record().StageWaveRecordDic[1] = {12, 14};
    Record().StageRewardDic[2] = {{0, 3}};
    Record().StageWaveRecordDic[2] = {4, 4};

    // The open run is on stage 2, yet it holds back stage 1 too: the reset waits for any run to
    // end.
    Record().minerBattleData.StageID = 2;
    Miner().TryToResetAllMinerStage();
    EXPECT_EQ(Record().StageWaveRecordDic[1], (std::vector<int>{12, 14})) << "not while a run is open";

    Record().minerBattleData.ResetData();
    Miner().TryToResetAllMinerStage();
    EXPECT_EQ(Record().StageWaveRecordDic[1], (std::vector<int>{0, 14}));
    // The marks go back to 0 with their keys kept, so a reader has to test the value, not just the
    // presence of a key.
    EXPECT_EQ(Record().StageRewardClaimDic[1], (std::map<int, int>{{0, 0}, {5, 0}, {10, 0}}));
    EXPECT_EQ(Record().StageWaveRecordDic[2], (std::vector<int>{4, 4})) << "a stage with drops waiting stays";
    EXPECT_TRUE(Miner().IsRed());

    // Wave 10 is enough for milestone 10: a milestone counts once its own wave is reached.
    Miner().StartEnterBattle(1);
    Reach(10);
    Miner().FinishEnterBattle(1, false);
    EXPECT_EQ(Booked(1)[5], 1) << "a re-armed stage books its milestones again";
    EXPECT_EQ(Booked(1)[10], 20);
}

TEST_F(MinerManagerTest, TheOfferDrawsFromTheChoicesPoolHelpsAWeakHouseAndLeavesOutMaxedBuffs) {
    // Pools per choice: the list's entry, the last one once it is used up.
    MinerSatageConfig& stage = Stage(1);
    // Choices count from 0, so the third entry serves choice 2 and all later ones.
    stage.RogPoolID = {201, 202, 100};
    const struct {
        int choice, pool;
    } pools[] = {{0, 201}, {1, 202}, {2, 100}, {3, 100}, {9, 100}};
    for (const auto& p : pools) EXPECT_EQ(stage.RogPoolFor(p.choice), p.pool) << p.choice;

    // The limit itself gives no help: a ratio of 0.3 against 0.3 yields 0, while 0.29 yields 0.5.
    const struct {
        float ratio, chance;
    } help[] = {{0.2f, 0.5f}, {0.8f, 0.0f}, {0.29f, 0.5f}, {0.3f, 0.0f}};
    for (const auto& h : help) EXPECT_FLOAT_EQ(MinerBuffOffer::HouseHelpChance(h.ratio, 0.3f), h.chance) << h.ratio;

    // Pool 201 holds buffs 1, 2 and 3; buff 3 (MaxNum 2) chosen twice is out, buff 1 chosen
    // once weighs more.
    const MinerRogPoolConfig& pool = *MinerRogPoolConfig::GetConfigByID(201);
    // Filled in step: the weight at an index belongs to the id at that index.
    std::vector<int> ids;
    std::vector<int> weights;
    MinerBuffOffer::Entries(pool, {{1, 1}, {3, 2}}, true, ids, weights);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(weights, (std::vector<int>{10 + 2 * 5, 10 + 1 * 5}));

    stage.RogPoolID = {201};
    MinerBattleData run;
    run.StageID = 1;
    // 80 of 100 HP is too healthy for a house card, which leaves no chance in which buffs are
    // offered.
    run.HouseHp = 80;
    run.BuffDic = {{3, 2}};
    std::vector<int> offer;
    Miner().GetSelectedBuff(run, stage, 100, offer);
    EXPECT_EQ(offer, (std::vector<int>{1, 2})) << "two left for three cards: both, in pool order";

    // A house at 10 % gets the house pool's card first about half of the time.
    run.HouseHp = 10;
    // Frees buff 3 again; without that the stage pool could not fill three cards.
    run.BuffDic.clear();
    int helped = 0;
    // Both generators are seeded, so the count comes out the same on every execution. At a chance
    // of one half about 100 of 200 is expected, and the bounds of 60 and 140 leave wide room.
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        RandomHelper::SetSeed(static_cast<std::uint64_t>(seed));
        // `GetSelectedBuff` appends, so the previous offer has to go first.
        offer.clear();
        Miner().GetSelectedBuff(run, stage, 100, offer);
        ASSERT_EQ(offer.size(), 3u);
        const bool house = offer[0] == 5;  // pool 100 holds buff 5 only
        helped += house;
        const std::vector<int> fromStage(offer.begin() + (house ? 1 : 0), offer.end());
        for (int id : fromStage) EXPECT_NE(id, 5);
    }
    EXPECT_GT(helped, 60);
    EXPECT_LT(helped, 140);

    MinerRogPoolConfig& broken = *MinerRogPoolConfig::GetConfigByID(202);
    // One weight fewer than ids: the pool is refused as a whole, not drawn from in part.
    broken.DropWeight.pop_back();
    stage.RogPoolID = {202};
    offer.clear();
    Miner().GetSelectedBuff(run, stage, 100, offer);
    EXPECT_TRUE(offer.empty());
    EXPECT_TRUE(Logged("黄金矿工  MinerRogPoolConfig->202随机ID数量与权重不一致"));
}

TEST_F(MinerManagerTest, StagesUnlockInOrderAndShowTheirProgress) {
    // Sample stages 1 and 2 are the mode's (row 3 is not); 2 needs 1 done and a main stage.
    ASSERT_EQ(Miner().MinerStageList().size(), 2u);
    EXPECT_EQ(Miner().UnlockMinerStage(), -1) << "stage 1 waits for main stage 100001 to be cleared";

    MainLevelManager::Instance().SwitchToCloudData();
    // Past the main stages both rows name, so what still locks a stage is its roles or its
    // previous stage.
    MainLevelManager::Instance().LocalData()->currentStage = 100006;
    CharacterManager::Instance().UnlockRole(1001, false);
    // An empty role need is met by any roster, leaving stage 1 as the one thing stage 2 waits for.
    Stage(2).UnlockByRole.clear();
    EXPECT_EQ(Miner().UnlockMinerStage(), 1) << "stage 2 waits for stage 1";
    // Best wave 20 with a current wave of 0, as after a re-arm: completion and unlocking go by the
    // best.
    Record().StageWaveRecordDic[1] = {0, 20};
    EXPECT_TRUE(MinerStage(1).Completed());
    EXPECT_EQ(Miner().UnlockMinerStage(), 2);
    // `GetCurStage` returns a list index, not an id: 1 is stage 2 here, and 0 below is stage 1.
    EXPECT_EQ(Miner().GetCurStage(), 1) << "the first stage not completed";
    Record().minerBattleData.StageID = 1;
    EXPECT_EQ(Miner().GetCurStage(), 0) << "the open run's stage";

    // The way runs from wave 5 to wave 20, so wave 10 is 5 of 15. The best wave stays at 20
    // throughout and has no effect.
    const struct {
        int cur;
        float per;
    } progress[] = {{0, 0.0f}, {5, 0.0f}, {10, 1.0f / 3}, {20, 1.0f}};
    for (const auto& p : progress) {
        Record().StageWaveRecordDic[1] = {p.cur, 20};
        EXPECT_FLOAT_EQ(MinerStage(1).ProgressPer(), p.per) << p.cur;
    }

    MinerStage second(2);
    EXPECT_EQ(second.UnlockDescByPre(), Formula::FormatLanguage(521064, Formula::FormatLanguage(602201)));
    EXPECT_EQ(second.UnlockDescByMainStage(), Formula::FormatLanguage(510001, std::string("1-5")));
    EXPECT_EQ(MinerStage(1).UnlockDescByRoleCur(), "") << "one role of quality 1 is there";
    EXPECT_EQ(MinerStage(1).Reward(), (std::map<int, int>{{0, 0}, {5, 0}, {10, 0}}));
}

TEST_F(MinerManagerTest, TheRecordKeepsEveryTableAndSavingARunLeavesItsStage) {
    // The two stage ids differ on purpose: 3 must survive a save of a run that carries 9.
    Record().minerBattleData.StageID = 3;
    MinerBattleData run;
    run.StageID = 9;
    run.CurWave = 4;
    // More than 32 bits hold, so a narrowed HP field would show up after the reread.
    run.HouseHp = 5000000000LL;
    run.SeletectBuffCount = 2;
    run.BuffDic = {{7, 1}, {8, 2}};
    Miner().SaveBattleData(run);
    Record().StageRewardDic[1] = {{0, 4}, {5, 1}};
    Record().StageRewardClaimDic[1] = {{10, 1}};
    Record().StageWaveRecordDic[1] = {4, 9};
    Record().RefreshChallengeCountTimeStamp = Start;

    const auto reread = data::JsonMapper::ToObject<MinerLocalData>(Record().ToJson());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->minerBattleData.StageID, 3);
    EXPECT_EQ(reread->minerBattleData.HouseHp, 5000000000LL);
    EXPECT_EQ(reread->minerBattleData.BuffDic, run.BuffDic);
    EXPECT_EQ(reread->StageRewardDic, Record().StageRewardDic);
    EXPECT_EQ(reread->StageRewardClaimDic, Record().StageRewardClaimDic);
    EXPECT_EQ(reread->StageWaveRecordDic, Record().StageWaveRecordDic);
    EXPECT_EQ(reread->RefreshChallengeCountTimeStamp, Start);
}

}  // namespace

TEST_F(MinerManagerTest, SeatingSwapsRolesAndTellsOnlyTheSitesItChanged) {
    std::vector<int> told;
    MsgManager::Instance().Register(BattleMsg::ChangeMinerInstanceBattleRole, MsgManager::MsgDelegate::Make([&](MsgArgs* args) {
        // -99 stands for a message without arguments, which would then fail the comparison at the
        // end.
        told.push_back(args ? args->Get<int>(0) : -99);
    }));
    EXPECT_TRUE(Miner().SetRoleInfoSite(0, 101));
    // Seating a role where it already sits changes nothing, returns false and sends no message.
    EXPECT_FALSE(Miner().SetRoleInfoSite(0, 101));
    EXPECT_TRUE(Miner().SetRoleInfoSite(2, 102));
    // 102 takes site 0 and 101 moves to 102's former site.
    EXPECT_TRUE(Miner().SetRoleInfoSite(0, 102));
    EXPECT_EQ(Record().BattleRoleDic, (std::map<int, int>{{0, 102}, {2, 101}}));
    EXPECT_EQ(Miner().RoleToSite, (std::map<int, int>{{101, 2}, {102, 0}}));
    EXPECT_EQ(Miner().GetRoleIdBySite(2), 101);
    EXPECT_EQ(Miner().GetRoleIdBySite(4), -1);
    // Taking a role off names the site it left, never the site below 0.
    EXPECT_TRUE(Miner().SetRoleInfoSite(-1, 101));
    EXPECT_FALSE(Miner().IsOnline(101));
    // In order: 0 and 2 from the first two seatings, 2 and 0 from the swap, with the displaced
    // role's new site first, and 2 from taking 101 off.
    EXPECT_EQ(told, (std::vector<int>{0, 2, 2, 0, 2}));
}
