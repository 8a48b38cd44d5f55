/*
 * Plays the wanted tasks through small made-up stage and task tables and checks the current task,
 * its kills, the bookings, the statistics events and the file on disk. The usual path is
 * SetStageRows and SetTasks, then StartAt, which reinstalls the managers at a stage, then kills,
 * chapter ends and claims. The tables must stand before StartAt, since installing builds the
 * chapter map and the task from them. The manager is a singleton and its record lasts from one
 * StartAt to the next, which some cases rely on while others call SwitchToCloudData first.
 */
#include "data/progression/WantedTaskManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/FormulaTables.h"
#include "config/LanguageConfig.h"
#include "config/StageConfig.h"
#include "config/WantedTaskConfig.h"
#include "data/persistence/LocalDataHandle.h"
#include "data/progression/MainLevelTest.h"

namespace {

using Kills = std::map<int, int>;
using Row = std::map<std::string, std::string>;

Row Stage(int id, int chapter, Row cells = {}) {
    cells["ID"] = std::to_string(id);
    cells["Chapter"] = std::to_string(chapter);
    return cells;
}

/// Chapters 1 (three stages), 2, 3 (two each) and 4 (one), 100401 the end marker alone
/// in chapter 5. Each stage has one normal wave of kind 1001, counted by a power of two
/// so that a sum of kills names the stages counted, and of kind 1009, which no task wants.
std::vector<Row> ChapterStages() {
    const std::pair<int, int> stages[] = {{100001, 1}, {100002, 1}, {100003, 1}, {100101, 2},
                                          {100102, 2}, {100201, 3}, {100202, 3}, {100301, 4}};
    std::vector<Row> rows;
    // Doubles with each stage, from 1 for 100001 to 128 for 100301: a sum of 124 can only be 4 + 8
    // + 16 + 32 + 64, the stages 100003 to 100202.
    int bit = 1;
    for (auto [id, chapter] : stages) {
        rows.push_back(Stage(id, chapter,
                             {{"NorEnemyIDList", "\"1001,1009\""},
                              {"NorEnemyNumList", "\"" + std::to_string(bit) + ",5\""},
                              {"TargetNum", "1"}}));
        bit *= 2;
    }
    rows.push_back(Stage(100401, 5));
    return rows;
}

/// Task 1 names chapter 1 through its lower stage, 3 chapter 3, 4 chapter 4 and the last
/// row 5 chapter 1 again; chapter 2 has none.
constexpr const char* ChapterTasks =
    "1,50001,1,1001;1002,999;999,100002;100001,0,0,0\n"
    "3,50001,1,1001,999,100201,0,0,0\n"
    "4,50001,1,1001,999,100301,0,0,0\n"
    "5,50001,1,1001,999,100003,0,0,0\n";

class WantedTaskTest : public MainLevelTest {
protected:
    void SetUp() override {
        MainLevelTest::SetUp();
        W().SwitchToCloudData();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            // rfind from position 0 matches only at the start, so this is a prefix test; events of
            // other features stay out and the size checks on dots hold.
            if (key.rfind("WantedTask", 0) == 0) dots.push_back(key + " " + value);
        });
    }
    void TearDown() override {
        W().Uninstall();
        MainLevelTest::TearDown();
    }
    static WantedTaskManager& W() { return WantedTaskManager::Instance(); }
    static WantedTaskLocalData& Record() { return W().Data(); }
    // Three filler header lines go before the rows. The columns, as the view test shows, are task
    // id, reward item, reward count, target kinds, target counts, target stages, name texts, start
    // text and end text; lists inside a cell are split by semicolons.
    static void SetTasks(const std::string& rows) {
        WantedTaskConfig::SetString("h\nh\nh\n" + rows);
        WantedTaskConfig::SetValue();
    }
    static void SetStageRows(const std::vector<Row>& rows) {
        SetStages(rows);
        StageConfig::SetValue();
    }
    /// A start of the game with `stage` current and the feature open or not.
    static void StartAt(int stage, bool open = true) {
        W().Uninstall();
        M().Uninstall();
        InstallAt(stage);
        // The feature opens before Install, so Install itself sets up the task; the test of the
        // closed feature opens it afterwards and goes through the unlock message instead. A
        // repeated start may find it open already.
        if (open && !OpenFuncManager::Instance().IsFuncOpen(WantedTaskManager::FUNC_ID))
            Open(WantedTaskManager::FUNC_ID);
        W().Install();
    }
    static std::shared_ptr<WantedTaskLocalData> WantedOnDisk() {
        const std::string path = LocalDataHandle::RecordFullPath("WantedTaskLocalData");
        return LocalDataHandle::RecordFileExists(path) ? LocalDataHandle::LoadRecordFile<WantedTaskLocalData>(path)
                                                       : nullptr;
    }
    // An absent task gives -1 here and the pair -1, -1 below, so it cannot pass for a task without
    // kills.
    static int CurrentId() { return W().taskEx ? W().taskEx->TaskId() : -1; }
    static Kills CurrentKills() { return W().taskEx ? W().taskEx->progress() : Kills{{-1, -1}}; }

    std::vector<std::string> dots;
};

TEST_F(WantedTaskTest, EachChapterTakesItsFirstTaskAndChaptersWithoutOneUpToTheLastGiveTheLastRow) {
    SetStageRows(ChapterStages());
    // Chapter 4 is the highest with a task, and the last row 5 is expected there although the map
    // holds row 4 for it: the upward search covers only the chapters below the highest. In the
    // last case chapters 2 and 3 have no row, so it ends at 5 as well.
    const struct {
        const char* name;
        const char* tasks;
        int stage;
        int want;
    } cases[] = {
        {"first row of chapter 1", ChapterTasks, 100001, 1},
        {"chapter 2 goes up to chapter 3", ChapterTasks, 100101, 3},
        {"chapter 3", ChapterTasks, 100202, 3},
        {"the highest chapter itself", ChapterTasks, 100301, 5},
        {"past the highest chapter", ChapterTasks, 100401, 5},
        {"no task left below the highest chapter", "1,50001,1,1001,9,100001,0,0,0\n4,50001,1,1001,9,100301,0,0,0\n"
                                                   "5,50001,1,1001,9,100003,0,0,0\n",
         100101, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTasks(c.tasks);
        StartAt(c.stage, false);
        EXPECT_EQ(W().CurStageTask(), c.want);
        EXPECT_EQ(W().EndTaskID, 5);
        EXPECT_EQ(W().MaxChapter, 4);
    }
    SetTasks(ChapterTasks);
    StartAt(100001, false);
    // Row 5 also names a stage of chapter 1 but comes after row 1, so it gets no entry.
    EXPECT_EQ(W().ChapterToTaskDic, (std::map<int, int>{{1, 1}, {3, 3}, {4, 4}}));
    EXPECT_EQ(W().GetIndexByID(4), 2);
    EXPECT_EQ(W().GetIndexByID(2), -1);
}

TEST_F(WantedTaskTest, ABuiltTaskCountsTheClearedStagesFromItsFirstTargetStageAcrossChapters) {
    SetStageRows(ChapterStages());
    SetTasks(ChapterTasks);
    // The current stage is not counted: at 100003 task 1 has 1 + 2, without that stage's own 4. At
    // 100401 the stages from 100003 on would add up to 252, yet 999 is expected: past the highest
    // chapter the kills are set to the target, not summed.
    const struct {
        const char* name;
        int stage;
        int wantId;
        Kills want;
    } cases[] = {
        {"at the first target stage", 100001, 1, {{1001, 0}, {1002, 0}}},
        {"two stages past it", 100003, 1, {{1001, 1 + 2}, {1002, 0}}},
        {"target stage still ahead", 100102, 3, {{1001, 0}}},
        {"one stage of chapter 3", 100202, 3, {{1001, 32}}},
        {"the last row walks from chapter 1 into chapter 3", 100301, 5, {{1001, 4 + 8 + 16 + 32 + 64}}},
        {"past the highest chapter the task is built complete", 100401, 5, {{1001, 999}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        W().SwitchToCloudData();
        StartAt(c.stage);
        EXPECT_EQ(CurrentId(), c.wantId);
        EXPECT_EQ(CurrentKills(), c.want);
        const auto disk = WantedOnDisk();
        ASSERT_TRUE(disk && disk->curTask);
        EXPECT_EQ(disk->curTask->progress, c.want);
    }
    // Only the last case builds a complete task, so a single event after six starts also shows
    // that the other five reported nothing.
    EXPECT_TRUE(W().taskEx->IsComplete());
    EXPECT_EQ(Record().completeTasks, (std::vector<int>{5}));
    EXPECT_EQ(dots, (std::vector<std::string>{R"(WantedTask {"velmora_arg0":5})"}));
    StartAt(100401);
    EXPECT_EQ(dots.size(), 1u) << "a task already booked is not booked again";
}

TEST_F(WantedTaskTest, AWaveTakesItsKindFromTheBossThenSeniorThenMiddleSpacing) {
    struct Case {
        const char* name;
        int mid, senior, boss, waves;
        std::string norIds, norNums, bossIds;
        Kills want;
    };
    // Waves count from 1. With spacings 2, 3 and 5 over ten waves the boss takes 5 and 10, senior
    // 3, 6 and 9, middle 2, 4 and 8, and only 1 and 7 stay normal. A spacing of 0 turns its kind
    // off. In the last case each of the two waves adds 3 of kind 1001; x is no number, so its 7
    // goes to nobody, and 1004 has no count.
    const Case cases[] = {
        {"all three", 2, 3, 5, 10, "1001", "1", "1004", {{1001, 2}, {1002, 3}, {1003, 3}, {1004, 2}}},
        {"boss every fifth of ten", 0, 0, 5, 10, "1001", "1", "1004", {{1001, 8}, {1002, 0}, {1003, 0}, {1004, 2}}},
        {"a negative spacing counts as its size", 0, 0, -5, 10, "1001", "1", "1004",
         {{1001, 8}, {1002, 0}, {1003, 0}, {1004, 2}}},
        {"no boss spacing", 2, 3, 0, 10, "1001", "1", "1004", {{1001, 3}, {1002, 4}, {1003, 3}, {1004, 0}}},
        {"a boss wave without bosses adds nobody", 0, 0, 5, 10, "1001", "1", "",
         {{1001, 8}, {1002, 0}, {1003, 0}, {1004, 0}}},
        {"ids without a count or no number add nobody", 0, 0, 0, 2, "1001,x,1004", "3,7", "",
         {{1001, 6}, {1002, 0}, {1003, 0}, {1004, 0}}},
    };
    SetTasks("1,50001,1,1001;1002;1003;1004,99;99;99;99,100001,0,0,0\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStageRows({Stage(100001, 1,
                            {{"NorEnemyIDList", "\"" + c.norIds + "\""},
                             {"NorEnemyNumList", "\"" + c.norNums + "\""},
                             {"MidEnemyIDList", "1002"},
                             {"MidEnemyNumList", "1"},
                             {"SeniorEnemyIDList", "1003"},
                             {"SeniorEnemyNumList", "1"},
                             {"BoosEnemyIDList", c.bossIds},
                             {"BoosEnemyNumList", "1"},
                             {"MidSpaceNum", std::to_string(c.mid)},
                             {"SeniorSpaceNum", std::to_string(c.senior)},
                             {"BoosSpaceNum", std::to_string(c.boss)},
                             {"TargetNum", std::to_string(c.waves)}}),
                      Stage(100002, 1), Stage(100101, 2)});
        W().SwitchToCloudData();
        // With 100002 current, 100001 is the one cleared stage, so the kills are those of its
        // waves alone.
        StartAt(100002);
        EXPECT_EQ(CurrentKills(), c.want);
    }
}

TEST_F(WantedTaskTest, KillsFillTheTaskUntilEveryTargetIsReachedAndEachChangeIsWrittenAtOnce) {
    SetStageRows(ChapterStages());
    SetTasks("1,50001,1,1001;1002,10;10,100001,0,0,0\n2,50001,1,1003,1,100101,0,0,0\n");
    StartAt(100001);
    int changes = 0;
    W().OnTaskDataChanged.Add([&] { ++changes; });
    // The start has already written the record, so the file is removed to show that the next kill
    // writes it again.
    std::filesystem::remove(LocalDataHandle::RecordFullPath("WantedTaskLocalData"));

    W().UpdateProgress(1009, 1);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(WantedOnDisk()) << "a kill of another kind is still written";
    EXPECT_EQ(CurrentKills(), (Kills{{1001, 0}, {1002, 0}}));

    // The first step brings 1001 to its target of 10, but 1002 is at 0, so the task stays open.
    // Kills past the target are kept, 13 of 10, and completion comes with the kill that brings
    // 1002 to 10.
    const struct {
        int kind, count;
        Kills want;
        bool complete;
    } steps[] = {
        {1001, 10, {{1001, 10}, {1002, 0}}, false},
        {1001, 3, {{1001, 13}, {1002, 0}}, false},  // still counted while the other is short
        {1002, 9, {{1001, 13}, {1002, 9}}, false},
        {1002, 1, {{1001, 13}, {1002, 10}}, true},
    };
    for (const auto& s : steps) {
        W().UpdateProgress(s.kind, s.count);
        EXPECT_EQ(CurrentKills(), s.want);
        EXPECT_EQ(W().taskEx->IsComplete(), s.complete);
        EXPECT_EQ(WantedOnDisk()->curTask->progress, s.want);
    }
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(dots, (std::vector<std::string>{R"(WantedTask {"velmora_arg0":1})"}));
    EXPECT_EQ(WantedOnDisk()->completeTasks, (std::vector<int>{1}));
    EXPECT_TRUE(W().HasRewards());

    W().UpdateProgress(1001, 4);
    EXPECT_EQ(changes, 5) << "a complete task takes no more kills";
    EXPECT_EQ(CurrentKills(), (Kills{{1001, 13}, {1002, 10}}));
    EXPECT_EQ(dots.size(), 1u);
}

TEST_F(WantedTaskTest, AClaimAfterTheChapterEndLeavesTheNextChaptersTaskOpenAndTheLastRowEndsTheChain) {
    SetStageRows(ChapterStages());
    SetTasks("1,50001,1,1001,2,100001,0,0,0\n2,50001,1,1003,1,100101,0,0,0\n");
    StartAt(100003);
    W().UpdateProgress(1001, 2);
    ASSERT_TRUE(W().taskEx->IsComplete());
    EXPECT_FALSE(W().taskEx->IsClaimed());

    // Finishing the last stage of chapter 1 ends the chapter and makes row 2 current; task 1 lives
    // on in the completed list until its claim.
    M().FinishLevel(100003);
    EXPECT_EQ(CurrentId(), 2);
    EXPECT_EQ(CurrentKills(), (Kills{{1003, 0}}));
    EXPECT_EQ(WantedOnDisk()->curTask->taskId, 2);

    WantedTaskEx* done = W().GetCurCmpTask();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->TaskId(), 1);
    // A completed task is shown at its target of 2, even though the cleared stages alone gave 1 +
    // 2 = 3 kills.
    EXPECT_EQ(done->progress(), (Kills{{1001, 2}}));
    EXPECT_TRUE(done->IsComplete());
    EXPECT_FALSE(done->IsClaimed());

    W().ClaimCurCompleteTask();
    EXPECT_EQ(Record().LastGetAwardTask, 1);
    EXPECT_TRUE(Record().completeTasks.empty());
    EXPECT_EQ(W().GetCurCmpTask(), nullptr);
    EXPECT_EQ(WantedOnDisk()->LastGetAwardTask, 1);
    // Claims go by comparing ids: the current task 2 lies above the last claim 1, so it is still
    // open.
    EXPECT_FALSE(W().taskEx->IsClaimed());
    EXPECT_FALSE(W().taskEx->IsComplete());
    EXPECT_FALSE(W().IsAllTaskEnd());

    W().UpdateProgress(1003, 1);
    W().NextTask();
    EXPECT_EQ(CurrentId(), 2) << "the last row stays current";
    EXPECT_EQ(CurrentKills(), (Kills{{1003, 1}}));
    // Being complete is not enough for the end: the reward must be claimed too, which moves the
    // last claim from 1 to 2.
    EXPECT_FALSE(W().IsEndTask());
    W().ClaimCurCompleteTask();
    EXPECT_TRUE(W().taskEx->IsClaimed());
    EXPECT_TRUE(W().IsAllTaskEnd());
    EXPECT_TRUE(W().IsEndTask());
}

TEST_F(WantedTaskTest, AClosedFeatureIgnoresKillsAndChapterEndsAndItsOpeningBuildsTheTask) {
    SetStageRows(ChapterStages());
    SetTasks("1,50001,1,1001,50,100001,0,0,0\n2,50001,1,1003,1,100101,0,0,0\n");
    StartAt(100003, false);
    W().UpdateProgress(1001, 1);
    W().NextTask();
    EXPECT_FALSE(W().taskEx);
    EXPECT_FALSE(Record().curTask);
    EXPECT_EQ(WantedOnDisk(), nullptr);

    // Opening counts the cleared stages, 1 + 2 = 3. The kill reported while closed is not made up
    // for; with it the sum would be 4.
    Open(WantedTaskManager::FUNC_ID);
    EXPECT_EQ(CurrentId(), 1);
    EXPECT_EQ(CurrentKills(), (Kills{{1001, 1 + 2}}));
}

TEST_F(WantedTaskTest, ATaskBelowTheLastClaimKeepsTheSavedTaskAndItsKills) {
    SetStageRows(ChapterStages());
    SetTasks("1,50001,1,1001,50,100001,0,0,0\n2,50001,1,1003,9,100101,0,0,0\n");
    // Chapter 1 asks for task 1, which lies below the last claim of 2, so the saved task 2 goes on
    // with its 4 kills instead of being replaced.
    Record().LastGetAwardTask = 2;
    Record().curTask = WantedTask(2, {{1003, 4}});
    StartAt(100002);
    EXPECT_EQ(CurrentId(), 2);
    EXPECT_EQ(CurrentKills(), (Kills{{1003, 4}}));

    // The boundary: task 1 now equals the last claim, which is enough for a new build. Stage
    // 100001 gives its 1 kill, and the saved task 2 is replaced.
    Record().LastGetAwardTask = 1;
    StartAt(100002);
    EXPECT_EQ(CurrentId(), 1) << "a task not beyond the last claim is built afresh";
    EXPECT_EQ(CurrentKills(), (Kills{{1001, 1}}));
    EXPECT_TRUE(W().taskEx->IsComplete() == false && Record().completeTasks.empty());
}

TEST_F(WantedTaskTest, ATaskWhoseKindsAndCountsDifferIsLoggedAndCountsOnlyTheKindsWithACount) {
    SetStageRows(ChapterStages());
    // Two kinds but one count: 1002 has an entry in the kills yet no target, so 3 kills of 1001
    // alone complete the task.
    SetTasks("1,50001,1,1001;1002,3,100001,0,0,0\n");
    StartAt(100001);
    EXPECT_TRUE(Logged("悬赏任务配置 : 目标种类与目标数量Count不一致,检查WantedTaskConfig.xlsx"));
    EXPECT_EQ(CurrentKills(), (Kills{{1001, 0}, {1002, 0}}));
    W().UpdateProgress(1001, 3);
    EXPECT_TRUE(W().taskEx->IsComplete());
}

TEST_F(WantedTaskTest, TheViewReadsItsRowsTextsAndReward) {
    LanguageConfig::SetString(
        "ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n"
        "11,thug,,,,,\n12,boss,,,,,\n21,go,,,,,\n22,done,,,,,\n31,Gate,,,,,\n");
    FormulaTables::Install();
    SetStageRows({Stage(100001, 1), Stage(100002, 1, {{"Name", "31"}}), Stage(100101, 2)});
    SetTasks("1,101,30,1001;1002,1;1,100002;100001,11;12,21,22\n");
    WantedTaskEx view(WantedTask(1));
    EXPECT_EQ(view.StartDialogue(), "go");
    EXPECT_EQ(view.EndDialogue(), "done");
    EXPECT_EQ(view.TargetName(), "thug");
    EXPECT_EQ(view.TargetStageName(), "Gate") << "the first target stage as listed, not the lowest";
    ASSERT_EQ(view.RewardsList().size(), 1u);
    EXPECT_EQ(view.RewardsList()[0].ID, 101);
    EXPECT_EQ(view.RewardsList()[0].Num, 30);

    // The table has no row 7, as when a saved task outlives its row; the view must leave the saved
    // kills unchanged and offer no reward.
    WantedTaskEx gone(WantedTask(7, {{1001, 5}}));
    EXPECT_EQ(gone.Config(), nullptr);
    EXPECT_FALSE(gone.IsComplete()) << "a task without its row never completes";
    gone.AddProgress(1001, 1);
    EXPECT_EQ(gone.progress(), (Kills{{1001, 5}}));
    EXPECT_TRUE(gone.RewardsList().empty());
}

}  // namespace
