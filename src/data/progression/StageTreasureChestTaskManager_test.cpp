/*
 * Drives the chest chain through the message bus, a three-row config table and the record file on
 * disk. The chain tests open the feature, install the manager, feed it kills and then compare the
 * current task, the record in memory, the saved file and the statistics events. The view test
 * builds tasks directly and needs no running chain. The manager is a singleton shared by the
 * tests, so the fixture prepares its data before each test and uninstalls it afterwards.
 */
#include "data/progression/StageTreasureChestTaskManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/FormulaTables.h"
#include "config/LanguageConfig.h"
#include "config/StageTreasureChestTaskConfig.h"
#include "data/items/IconSprites.h"
#include "data/persistence/LocalDataHandle.h"
#include "data/account/OpenFuncManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "platform/SdkStatisticManager.h"

namespace {

using NuvoFramework::Persistent::StageTreasureChestTask;

// Holds the shared setup and short accessors to the singleton and its record. The rows it installs
// are 7, 8 and 9, with targets 3, 2 and 1, and the expectations below are worked out from these.
class StageTreasureChestTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Three chests: a wooden one of 3 kills, golden ones of 2 and 1.
        StageTreasureChestTaskConfig::SetString("h\nh\nh\n7,1,50001,1,3\n8,2,50002,1,2\n9,2,101,50,1\n");
        LanguageConfig::SetString(
            "ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n"
            "500279,gold,gold,gold,gold,gold,gold\n500280,wood,wood,wood,wood,wood,wood\n"
            "500283,kill {0},kill {0},kill {0},kill {0},kill {0},kill {0}\n");
        FormulaTables::Install();
        OpenFuncManager::Instance().SwitchToCloudData();
        Chests().SwitchToCloudData();
        // Each statistics event is kept as its key, a space and its value, the form in which the
        // tests compare them.
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string& value, const std::string&) { dots.push_back(key + " " + value); });
    }
    void TearDown() override {
        // Uninstall drops the current task and clears OnTaskDataChanged, whose handlers capture
        // locals of the test that has just ended.
        Chests().Uninstall();
        EngineTest::TearDown();
    }
    static StageTreasureChestTaskManager& Chests() { return StageTreasureChestTaskManager::Instance(); }
    static StageTreasureChestTaskLocalData& Data() { return Chests().Data(); }
    static void Open() {
        // The id must be in the unlock list before the broadcast, because the handler ends in
        // Init, which asks whether the feature is open. Called before Install, the message finds
        // no chest handler and Install starts the chain itself.
        OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(StageTreasureChestTaskManager::FUNC_ID);
        MsgArgs opened(MsgArgs::Array{StageTreasureChestTaskManager::FUNC_ID});
        MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &opened);
    }
    /// The record as the disk holds it now.
    static std::shared_ptr<StageTreasureChestTaskLocalData> OnDisk() {
        // Reading the file again, rather than the record in memory, shows whether a change was
        // really written.
        return LocalDataHandle::LoadRecordFile<StageTreasureChestTaskLocalData>(
            LocalDataHandle::RecordFullPath("StageTreasureChestTaskLocalData"));
    }
    // Without a current task this gives an id and progress that no case expects, so a comparison
    // fails cleanly instead of reading an empty optional.
    static TaskData Current() { return Chests().curTask ? Chests().curTask->taskData() : TaskData{-9, -9}; }
    std::vector<std::string> dots;
};

// Install comes before Open here, so it is the unlock message that starts the chain, the reverse
// of the order in the other chain tests.
TEST_F(StageTreasureChestTest, AClosedFeatureCountsNothingAndItsOpeningStartsOrContinuesTheChain) {
    struct Case {
        const char* name;
        std::optional<TaskData> saved;
        int wantId, wantPro;
    };
    // The saved states cover the branches of NextTask: no save takes the first row, 8 at 1/2
    // stays, 7 at 3/3 moves to 8 at 0, and 9 at 1/1 stays because no row follows it.
    const Case cases[] = {
        {"fresh", std::nullopt, 7, 0},
        {"saved midway", TaskData{8, 1}, 8, 1},
        {"saved complete", TaskData{7, 3}, 8, 0},
        {"saved last", TaskData{9, 1}, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the current task of the previous case would survive and Init would skip
        // NextTask.
        Chests().Uninstall();
        Chests().SwitchToCloudData();
        OpenFuncManager::Instance().SwitchToCloudData();
        Data().taskData = c.saved;
        Chests().Install();
        EXPECT_FALSE(Chests().curTask);
        // With no current task the kill must not create a saved task where there was none.
        Chests().UpdateProgress(1);
        EXPECT_EQ(Data().taskData.has_value(), c.saved.has_value());

        // The opening of another feature goes through the same handler and must not start the
        // chain.
        MsgArgs other(MsgArgs::Array{117});
        MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &other);
        EXPECT_FALSE(Chests().curTask);
        Open();
        EXPECT_EQ(Current().TaskID, c.wantId);
        EXPECT_EQ(Current().CurPro, c.wantPro);
        const auto disk = OnDisk();
        ASSERT_TRUE(disk && disk->taskData);
        EXPECT_EQ(disk->taskData->TaskID, c.wantId);
    }
}

TEST_F(StageTreasureChestTest, TheLastKillOfATaskBooksItAndMovesToTheNextRowInOneCall) {
    Open();
    Chests().Install();
    // Two of the three kills are fed before the change counter is attached, so it sees just the
    // finishing kill.
    Chests().UpdateProgress(2);
    int changes = 0;
    Chests().OnTaskDataChanged.Add([&] { ++changes; });

    Chests().UpdateProgress(1);
    // One call books task 7 and starts task 8, yet listeners are told once, after both steps.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dots, (std::vector<std::string>{R"(KillCounterTask {"velmora_arg0":7})"}));
    EXPECT_EQ(Data().completeTasks, (std::vector<int>{7}));
    EXPECT_EQ(Current().TaskID, 8);
    EXPECT_EQ(Current().CurPro, 0);
    // The file must hold the new task and the waiting chest together, or a restart would lose one
    // of them.
    const auto disk = OnDisk();
    ASSERT_TRUE(disk && disk->taskData);
    EXPECT_EQ(disk->taskData->TaskID, 8);
    EXPECT_EQ(disk->completeTasks, (std::vector<int>{7}));

    // A kill short of the target is written at once too.
    Chests().UpdateProgress(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(OnDisk()->taskData->CurPro, 1);
}

TEST_F(StageTreasureChestTest, TheLastChestStaysCurrentAndTheChainEndsOnceEveryChestIsClaimedInOrder) {
    Open();
    Chests().Install();
    // The three calls match the targets 3, 2 and 1 exactly, so each finishes one task and queues
    // its id.
    Chests().UpdateProgress(3);
    Chests().UpdateProgress(2);
    Chests().UpdateProgress(1);
    EXPECT_EQ(Data().completeTasks, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(Current().TaskID, 9);
    EXPECT_EQ(Current().CurPro, 1);

    int changes = 0;
    Chests().OnTaskDataChanged.Add([&] { ++changes; });
    // The last task is already complete, so the extra kill returns before anything is saved or
    // announced, and no fourth statistics event appears.
    Chests().UpdateProgress(1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Current().CurPro, 1);
    EXPECT_EQ(dots.size(), 3u);

    std::vector<std::string> icons;
    // The source records the requested name and returns no sprite, since the name alone shows
    // which picture was chosen.
    IconSprites::SetSource([&](const std::string& name) -> engine::Sprite* {
        icons.push_back(name);
        return nullptr;
    });
    std::vector<int> claimed;
    while (Chests().HasRewards()) {
        // The chain is complete at this point, but a waiting chest still keeps it from counting as
        // ended.
        EXPECT_FALSE(Chests().IsAllEnd());
        const StageTreasureChestTask* chest = Chests().GetCurCmpTask();
        ASSERT_TRUE(chest);
        EXPECT_TRUE(chest->IsComplete());
        chest->ChestIcon();
        // The id is read before the claim, because the claim destroys the object that chest points
        // to.
        claimed.push_back(chest->taskData().TaskID);
        Chests().ClaimCurCompleteTask();
    }
    EXPECT_EQ(claimed, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(icons, (std::vector<std::string>{"LoadImage/icon_chest_claim_1", "LoadImage/icon_chest_claim_2",
                                               "LoadImage/icon_chest_claim_2"}));
    EXPECT_TRUE(Chests().IsAllEnd());
    // Each of the three claims announces one change, and the refused extra kill added none.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(OnDisk()->completeTasks.empty());
    EXPECT_EQ(Chests().GetCurCmpTask(), nullptr);
    Chests().ClaimCurCompleteTask();  // nothing left: nothing happens
    EXPECT_EQ(changes, 3);
}

TEST_F(StageTreasureChestTest, TheViewShowsNameIconProgressAndDescriptionOfItsRow) {
    std::string icon;
    IconSprites::SetSource([&](const std::string& name) -> engine::Sprite* {
        icon = name;
        return nullptr;
    });
    struct Case {
        int id, pro;
        const char* name;
        const char* icon;
        const char* pro_str;
        float value;
        const char* desc;
    };
    // Row 7 at 2/3 is open and shows the plain icon, while row 8 at 2/2 is complete and shows the
    // claimable one. Row 9 at 0/1 checks an empty bar.
    const Case cases[] = {
        {7, 2, "wood", "LoadImage/icon_chest_1", "2/3", 2.0f / 3, "kill 3"},
        {8, 2, "gold", "LoadImage/icon_chest_claim_2", "2/2", 1, "kill 2"},
        {9, 0, "gold", "LoadImage/icon_chest_2", "0/1", 0, "kill 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const StageTreasureChestTask task(c.id, c.pro);
        EXPECT_EQ(task.ChestName(), c.name);
        task.ChestIcon();
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(task.CurProStr(), c.pro_str);
        EXPECT_FLOAT_EQ(task.CurProValue(), c.value);
        EXPECT_EQ(task.TaskDesc(), c.desc);
    }
    // Progress on a complete task is not added; on an open one it is not capped.
    StageTreasureChestTask open(7, 2);
    // The task is open at 2/3, so all 5 kills are added and it ends at 7. The next kill finds it
    // complete and is ignored.
    open.AddProgress(5);
    EXPECT_EQ(open.taskData().CurPro, 7);
    open.AddProgress(1);
    EXPECT_EQ(open.taskData().CurPro, 7);
}

TEST_F(StageTreasureChestTest, ASavedTaskWhoseRowIsGoneIsKeptAndCountsNothing) {
    // Id 42 is not among the installed rows 7, 8 and 9, as after a table change that removed a
    // row.
    Data().taskData = TaskData{42, 5};
    Open();
    Chests().Install();
    EXPECT_TRUE(Logged("StageTreasureChestTaskConfig 没有ID:42"));
    EXPECT_FALSE(Chests().curTask);
    Chests().UpdateProgress(1);
    ASSERT_TRUE(Data().taskData);
    EXPECT_EQ(Data().taskData->TaskID, 42);
    EXPECT_EQ(Data().taskData->CurPro, 5);
    const StageTreasureChestTask gone(42, 5);
    EXPECT_FALSE(gone.IsComplete());
    // A missing row must give an empty bar, although a target of 0 on an existing row gives a full
    // one.
    EXPECT_EQ(gone.CurProValue(), 0);
}

}  // namespace
