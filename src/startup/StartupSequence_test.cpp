/*
 * Steps the start-up sequence frame by frame and checks what ends the loading, what holds it up,
 * and in which order services come up and go down. Tests either call Launch for a complete start
 * or build the first scene themselves and use StepUntil to stop at a point in between. Order is
 * proved by the position of console lines, or by callbacks that note which services stand at the
 * moment they run. Tasks, scripted login replies and the platform have to be set before the first
 * scene is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "data/DataManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/persistence/LocalDataManager.h"
#include "engine/assets/AtlasRequests.h"
#include "framework/AudioManager.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "resources/HotFixAB.h"
#include "resources/HotFixOther.h"
#include "startup/LoadingTaskModel.h"
#include "startup/NuvoFrameworkFacade.h"
#include "startup/StartupTestKit.h"
#include "startup/UILoginTips.h"
#include "startup/UINetworkHit.h"

namespace {

using sdkstub::ZarnetSdkStandIn;

class StartupSequenceTest : public startup_test::StartupTest {
protected:
    /// Frames (each after the background reads settle) until `done` or the limit.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // The default 600 frames of 1/30 s allow 20 s of game time. The condition is asked before
        // each frame, so one that already holds costs no step.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine::ThreadPool::WaitIdleFor(0.25);
            engine::WebRequest::WaitIdleFor(0.25);
            engine::Loop::Step(1.0 / 30);
        }
        // Asked once more so that a condition met by the very last frame still counts. After a
        // success inside the loop this is a second call, so `done` must give the same answer when
        // repeated.
        return done();
    }
    /// Index of the first console line holding `needle`, or -1.
    static int LineIndex(const std::string& needle) {
        // Matches substrings, so a short needle also finds longer lines: "StartUp" is found in
        // "StartUp->End" too, and the earliest match wins.
        const auto lines = engine::Console::Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(needle) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    static FrameworkController& Controller() { return FrameworkController::Instance(); }
};

// A game task at the end of the bar: the bar reaches 100 first, the loading closes only
// once the task is through as well.
TEST_F(StartupSequenceTest, TheLoadingClosesOnlyAfterTheBarAndTheLastTaskAreBothThrough) {
    // The task polls this flag by reference, so the flag has to stay alive until the task is
    // through.
    bool release = false;
    LoadingTaskModel::Instance().AddTask(100, [&release]() -> engine::Routine {
        engine::WaitUntil released{[&release] { return release; }};
        co_await released;
    });
    LoadingStart::BuildFirstScene();
    ASSERT_TRUE(StepUntil([] { return LineIndex("MovePro100") >= 0; }));
    // Two thirds of a second more, in which a loading that waited for the bar alone would have
    // time to close.
    engine::Loop::StepFrames(20, 1.0 / 30);
    EXPECT_FALSE(Controller().IsLoadingEnd);
    EXPECT_FALSE(Logged("LoadingEnd"));
    EXPECT_EQ(Controller().closeEndNum, 1) << "the bar has reported, the tasks have not";
    release = true;
    ASSERT_TRUE(LoadingEnds());
    EXPECT_EQ(LinesWith("LoadingEnd").size(), 1u);
}

// A start-up task that fails offers the network prompt: retry runs it again, going on
// lets the loading finish without it.
TEST_F(StartupSequenceTest, AFailingTaskShowsThePromptToRetryOrGoOn) {
    struct Case {
        const char* choice;
        int failures;  // how many runs fail before one succeeds
        int runs;      // runs in all
    };
    // Retry: run 1 fails as 1 <= 1, run 2 passes as 2 > 1, making two runs. Go on: run 1 fails as
    // 1 <= 1000 and no other follows, so the count stays at one.
    const Case cases[] = {{"retry", 1, 2}, {"go on", 1000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // gtest has already called SetUp before the body, so each pass first takes that state down
        // and builds a fresh one. The pairs stay balanced because gtest's own TearDown ends the
        // last pass.
        TearDown();
        SetUp();
        int runs = 0;
        LoadingTaskModel::Instance().AddTask(100, [&runs, &c]() -> engine::Routine {
            if (++runs <= c.failures) throw std::runtime_error("no answer");
            co_return;
        });
        LoadingStart::BuildFirstScene();
        UINetworkHit* hit = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            // Assigned on each poll, so after the wait `hit` points to the prompt that was found
            // shown and can be pressed below.
            hit = UINetworkHit::HasInstance() ? &UINetworkHit::Instance() : nullptr;
            return hit && hit->IsShown();
        }));
        EXPECT_TRUE(Logged("FrameworkController: a start-up task failed: no answer"));
        EXPECT_FALSE(Controller().IsLoadingEnd);
        (std::string(c.choice) == "retry" ? hit->btn1 : hit->btn2)->Press();
        ASSERT_TRUE(LoadingEnds());
        EXPECT_EQ(runs, c.runs);
        EXPECT_FALSE(hit->IsShown());
    }
}

TEST_F(StartupSequenceTest, AFailedLoginHoldsTheLoadingUntilTheLoginPromptLogsInAgain) {
    ZarnetSdkStandIn::Reply refuse;
    refuse.kind = ZarnetSdkStandIn::ReplyKind::Fail;
    // The scripted refusal stays in place until ClearScripts, which therefore has to come before
    // the press on the login button.
    sdk->Script("login", refuse);
    LoadingStart::BuildFirstScene();
    ASSERT_TRUE(StepUntil([] { return UILoginTips::HasInstance() && UILoginTips::Instance().IsShown(); }));
    EXPECT_TRUE(Logged("Login Result : False"));
    // One second of frames shows that the loading is really held; its progress may not pass 89
    // meanwhile.
    engine::Loop::StepFrames(30, 1.0 / 30);
    EXPECT_FALSE(Controller().IsLoadingEnd);
    EXPECT_LE(Controller().LoadingPro, 89);

    sdk->ClearScripts();
    UILoginTips::Instance().button_Relogin->Press();
    // Checked without a frame in between: the press itself has to hide the prompt.
    EXPECT_FALSE(UILoginTips::Instance().IsShown());
    ASSERT_TRUE(LoadingEnds());
    EXPECT_TRUE(Logged("Login Result : True"));
}

TEST_F(StartupSequenceTest, OnlyIosAsksWhetherThisIsTheReviewBuild) {
    struct Case {
        engine::Platform platform;
        bool asks;
    };
    for (const Case& c : {Case{engine::Platform::Android, false}, Case{engine::Platform::IOS, true},
                          Case{engine::Platform::Linux, false}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        TearDown();
        SetUp();
        engine::Application::SetPlatform(c.platform);
        LoadingStart::BuildFirstScene();
        // Either sign will do, since the lines compared below are due before start-up ends.
        ASSERT_TRUE(StepUntil([] { return Controller().IsLoadingEnd || LineIndex("StartUp->End") >= 0; }));
        EXPECT_EQ(Logged("Get reviewVersion"), c.asks);
        if (c.asks) {
            // A missing "GetGlobalConfig" line gives -1 and fails this comparison as well.
            EXPECT_LT(LineIndex("Get reviewVersion"), LineIndex("GetGlobalConfig"));
        }
    }
}

TEST_F(StartupSequenceTest, StartUpBringsEveryServiceUpBeforeItsEndLine) {
    // The records install second to last: the services before them stand, the sprite
    // atlas hook does not yet.
    std::vector<std::string> seenByRecords;
    // Added before Launch because the callback has to be there when the records finish installing.
    // The entries follow the order of the checks in the callback, so the list tells which services
    // stand at that moment, not which of them came first.
    DataManager::Instance().DataInstallEnd.Add([&seenByRecords] {
        if (AudioManager::Instance()->LoadResourceFunc) seenByRecords.push_back("audio");
        if (UIManager::Instance().LoadResourceFunc) seenByRecords.push_back("screens");
        if (GameDriver::Instance()->UpdateEventHandler.HasSubscribers()) seenByRecords.push_back("frame handlers");
        if (!engine::AtlasRequests::atlasRequested().HasSubscribers()) seenByRecords.push_back("no atlas hook yet");
    });
    Launch();
    EXPECT_EQ(seenByRecords, (std::vector<std::string>{"audio", "screens", "frame handlers", "no atlas hook yet"}));
    const int begin = LineIndex("StartUp"), end = LineIndex("StartUp->End");
    ASSERT_GE(begin, 0);
    // If "StartUp->End" were the only match, both indexes would be equal and this would fail, so a
    // separate earlier start line is required.
    EXPECT_LT(begin, end);
    EXPECT_GT(begin, LineIndex("RsLoadManager.Install  End")) << "the services start on loaded resources";
    EXPECT_TRUE(AudioManager::Instance()->LoadResourceFunc);
    EXPECT_TRUE(UIManager::Instance().LoadResourceFunc);
    EXPECT_TRUE(DataManager::Instance().IsInstall);
    EXPECT_TRUE(engine::AtlasRequests::atlasRequested().HasSubscribers());
    EXPECT_TRUE(GameDriver::Instance()->UpdateEventHandler.HasSubscribers());
}

TEST_F(StartupSequenceTest, DeIniteTakesEveryServiceDown) {
    Launch();
    int languageCalls = 0;
    // Added after Launch, so that DeInite has a foreign handler to remove; the count is looked at
    // again at the end.
    Formula::LanguageChanged().Add([&languageCalls] { ++languageCalls; });
    // What the records' teardown still finds shows where it sits among the steps: after
    // the sprite atlas hook, before the screens, the audio and the local records.
    std::vector<std::string> seenByRecords;
    DataManager::Instance().DestroyPayerData.Add([&seenByRecords] {
        if (!engine::AtlasRequests::atlasRequested().HasSubscribers()) seenByRecords.push_back("atlas hook gone");
        if (UIManager::Instance().GetUIByName("Prefabs/UI/Tutorial/Canvas_TutorialOpen")) seenByRecords.push_back("screens");
        if (AudioManager::Instance()->LoadResourceFunc) seenByRecords.push_back("audio");
        if (!LocalDataManager::Instance().LocalDataList.empty()) seenByRecords.push_back("local records");
        if (GameDriver::Instance()->UpdateEventHandler.HasSubscribers()) seenByRecords.push_back("frame handlers");
    });
    Controller().DeInite();
    EXPECT_EQ(seenByRecords,
              (std::vector<std::string>{"atlas hook gone", "screens", "audio", "local records", "frame handlers"}));
    struct Check {
        const char* step;
        bool down;
    };
    // The states are read while the array is built, right after DeInite. The loop only reports
    // them, and with EXPECT one step left standing does not hide the others.
    const Check checks[] = {
        {"sprite atlas requests", !engine::AtlasRequests::atlasRequested().HasSubscribers()},
        {"save records", !DataManager::Instance().IsInstall && !DataManager::Instance().IsLoadEnd},
        {"screens", !UIManager::Instance().GetUIByName("Prefabs/UI/Tutorial/Canvas_TutorialOpen")},
        {"audio loader", !AudioManager::Instance()->LoadResourceFunc},
        {"cloud save", !LocalAndCloudMgr::Instance().IsGetCloudSaveEnd()},
        {"local data", LocalDataManager::Instance().LocalDataList.empty()},
        {"per-frame subscribers", !GameDriver::Instance()->UpdateEventHandler.HasSubscribers()},
        {"language handlers", Formula::LanguageChanged().Count() == 1},
    };
    for (const Check& c : checks) EXPECT_TRUE(c.down) << c.step;
    // One handler remains after DeInite; the count of 0 shows that it is not the one added by this
    // test.
    Formula::LanguageChanged().Invoke();
    EXPECT_EQ(languageCalls, 0);
}

// The update controller works on a copy: a restart finds both update steps again.
TEST_F(StartupSequenceTest, ARestartKeepsBothUpdateStepsForTheNextRun) {
    Launch();
    FrameworkController::Instance().RestartGame();
    ASSERT_TRUE(LoadingEnds());
    // A copy, so the pop below leaves the controller's own queue whole. The cast gives null for
    // another type, which pins the order: HotFixAB first, then HotFixOther.
    auto queue = Controller()._hotFixFileQueue;
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<HotFixAB>(queue.front()));
    queue.pop();
    EXPECT_TRUE(std::dynamic_pointer_cast<HotFixOther>(queue.front()));
}

}  // namespace
