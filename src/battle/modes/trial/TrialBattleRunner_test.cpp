/*
 * Runs whole trial chains on real debuff battles and compares the caller's callbacks, the result
 * screens and the daily count with what is expected. `Start` begins a chain whose callbacks write
 * a word and the level id into `heardCalls`. `Finish` ends the installed battle and steps the
 * loop, so that a following battle is already installed when it returns. The tests cover a chain
 * won to its end, a loss, and a next battle that is refused.
 */
#include "battle/modes/trial/TrialBattleRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/modes/debuff/DebuffInstanceGameMgr.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "config/TrialLevelConfig.h"
#include "data/activities/TrialLevelManager.h"
#include "engine/core/Loop.h"
#include "ui/testing/BareTemplates.h"

namespace {

// Trials of debuff battles on the sample line-up row 1: 7 fights two a day in a chain of
// two, 8 one a day in a chain of two, 9 has a battle of another mode second.
class TrialBattleRunnerTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        for (const char* path : {DebuffInstanceGameMgr::SkillBarPath, DebuffInstanceGameMgr::BattleHudPath,
                                 TrialBattleRunner::WinPath, TrialBattleRunner::FailPath})
            AddProbe(path);
        InstallScreensWithProbes();
        // The third field is the battles' modes, the fourth their level ids and the sixth the
        // battles a day. Trial 9 allows five a day, so its chain can stop just because of the 0 in
        // its modes.
        TrialLevelConfig::SetString(
            "h\nh\nh\n"
            "7,bg,2;2,2;3,,1;1,2,1,\n"
            "8,bg,2;2,2;3,,1;1,1,1,\n"
            "9,bg,2;0,2;3,,1;1,5,1,\n");
        TrialLevelConfig::SetValue();
        TrialLevelManager::Instance().SwitchToCloudData();
        for (int id : {7, 8, 9}) TrialLevelManager::Instance().AddRecord(id);
    }
    void TearDown() override {
        // The callbacks made in `Start` point to this fixture, while the game manager lives on, so
        // no battle may stay installed after the test.
        SGameManager::Instance().Uninstall();
        MainBattleTestBase::TearDown();
    }
    static TrialBattleRunner& Runner() { return TrialBattleRunner::Instance(); }
    static TrialLevel& Record(int id) { return *TrialLevelManager::Instance().GetRecord(id); }
    void Start(int trialId) {
        auto note = [this](const char* what) {
            // Notes which description the callback got as well as which callback ran: "enter 2" is
            // `onEnter` with level 2.
            return [this, what](BattleLevelData& data) { heardCalls.push_back(what + std::to_string(data.levelId)); };
        };
        Runner().DoBattle(trialId, note("enter "), note("success "), note("fail "), note("exit "), note("extra "));
    }
    /// The battle installed now ends won or lost, and its result step runs.
    static void Finish(bool won) {
        // This copy of the pointer keeps the description alive while its callbacks are called by
        // hand.
        auto data = SGameManager::Instance().battleLevelData;
        ASSERT_TRUE(data);
        SGameManager::Instance().EndBattle(won);
        if (won) data->onSuccess(*data);
        else data->onFail(*data);
        SGameManager::Instance().Exit();
        // The next battle starts through a delayed call, so frames must pass before `Level` can
        // show it.
        engine::Loop::StepFrames(3, 0.1);
    }
    static int Level() {
        auto data = SGameManager::Instance().battleLevelData;
        // Gives 0 when no battle is installed; the trials here use levels 2 and 3, so 0 cannot be
        // mistaken for one of them.
        return SGameManager::Instance().isInite && data ? data->levelId : 0;
    }
    static std::size_t Shown(const char* path) { return MainBattleScreenProbe::shows[path].size(); }
    std::vector<std::string> heardCalls;
};

TEST_F(TrialBattleRunnerTest, AWonBattleLeadsToTheNextAndTheChainEndsThroughTheCaller) {
    Start(7);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(SGameManager::Instance().CurBattleType, BattleTP::DebuffInstance);
    EXPECT_EQ(Record(7).dailyBattleCount, 1);
    EXPECT_EQ(Runner().CurBattleIdx(7), 0);
    // A second start would count another battle, so an unchanged count of 1 shows that it was
    // turned away.
    Start(7);
    EXPECT_EQ(Record(7).dailyBattleCount, 1) << "ignored while the chain runs";

    Finish(true);
    ASSERT_EQ(Shown(TrialBattleRunner::WinPath), 1u);
    const auto& winArgs = MainBattleScreenProbe::shows[TrialBattleRunner::WinPath][0];
    ASSERT_EQ(winArgs.size(), 2u);
    EXPECT_EQ(std::any_cast<const TrialLevelConfig*>(winArgs[0])->ID, 7);
    // Index 0 is that of the battle just won, although the second battle is already running when
    // this is read.
    EXPECT_EQ(std::any_cast<int>(winArgs[1]), 0);
    EXPECT_EQ(Level(), 3) << "the second battle follows";
    EXPECT_EQ(Runner().CurBattleIdx(7), 1);
    EXPECT_EQ(Record(7).dailyBattleCount, 2);

    Finish(true);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Runner().CurBattleIdx(7), -1);
    // "extra" comes once, at the very end and with level 3, while the other callbacks come once
    // per battle.
    EXPECT_EQ(heardCalls, (std::vector<std::string>{"enter 2", "success 2", "exit 2", "enter 3", "success 3", "exit 3", "extra 3"}));
    EXPECT_FALSE(Record(7).CanBattle()) << "the day's two battles are used";
    // The chain is gone, so this start gets as far as `CanBattle`, is refused there, and its new
    // entry is erased.
    Start(7);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Runner().CurBattleIdx(7), -1) << "no battle left: the chain stays idle";
}

TEST_F(TrialBattleRunnerTest, ALossEndsTheChainWithTheFailScreen) {
    Start(7);
    // A second level and a second battle for the day are both left, so the loss alone must end the
    // chain.
    Finish(false);
    EXPECT_EQ(Shown(TrialBattleRunner::FailPath), 1u);
    EXPECT_EQ(Shown(TrialBattleRunner::WinPath), 0u);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(heardCalls, (std::vector<std::string>{"enter 2", "fail 2", "exit 2", "extra 2"}));
    EXPECT_EQ(Runner().CurBattleIdx(7), -1);
    EXPECT_EQ(Record(7).dailyBattleCount, 1);
}

TEST_F(TrialBattleRunnerTest, AChainThatCannotGoOnEndsThroughTheCaller) {
    struct Case {
        int trial;
        const char* why;
    };
    for (const Case& c : {Case{8, "the day's battles run out"}, Case{9, "the next battle has no trial mode"}}) {
        SCOPED_TRACE(c.why);
        // Both cases share one fixture, so the first one's calls must not count for the second.
        heardCalls.clear();
        Start(c.trial);
        Finish(true);
        EXPECT_EQ(Level(), 0);
        // The second battle is refused before its `onEnter`, and "extra" carries level 2, the last
        // battle that was played.
        EXPECT_EQ(heardCalls, (std::vector<std::string>{"enter 2", "success 2", "exit 2", "extra 2"}));
        EXPECT_EQ(Runner().CurBattleIdx(c.trial), -1);
        // Still 1, because the refused battle is not counted.
        EXPECT_EQ(Record(c.trial).dailyBattleCount, 1);
    }
}

}  // namespace
