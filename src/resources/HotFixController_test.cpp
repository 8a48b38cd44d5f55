/*
 * Checks which phases the controller runs for each setting, and in what order. Recording steps and
 * event handlers write into one shared list, so steps and events can be compared as a single
 * sequence. No step makes a web request, which means the remote address only has to be empty or
 * not empty.
 */
#include "resources/HotFixController.h"

#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "framework/InternalEvent.h"
#include "framework/MsgManager.h"

namespace {

using NuvoFramework::FrameworkConfig;

/// Records each phase it runs in and takes one frame per phase.
class RecordingStep : public IHotFix {
public:
    // The list is held by reference and must outlive the step.
    RecordingStep(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}
    engine::Routine MoveExecute() override { return Run("Move"); }
    engine::Routine HotFixExecute() override { return Run("HotFix"); }
    engine::Routine FinalExecute() override { return Run("Final"); }

private:
    // `phase` is taken by value so that the coroutine owns it across the frame wait. The entry is
    // written before the wait, so the list shows the order in which the steps started.
    engine::Routine Run(std::string phase) {
        calls_.push_back(phase + " " + name_);
        co_await engine::NextFrame{};
    }
    std::string name_;
    std::vector<std::string>& calls_;
};

class HotFixControllerTest : public engine::testing::EngineTest {
protected:
    std::vector<std::string> Run(bool persistent, bool remote, std::string url = "http://127.0.0.1:1") {
        auto config = std::make_shared<FrameworkConfig>();
        config->UsePersistantPath = persistent;
        config->UseRemotePersistantPath = remote;
        config->RemoteUrlConfig = std::move(url);
        FrameworkConfig::SetInstance(config);
        std::vector<std::string> calls;
        for (auto id : {InternalEvent::START_LOAD_REMOTE_CONFIG, InternalEvent::START_ZIP_REMOTE_CONFIG})
            MsgManager::Instance().Register(id, MsgManager::MsgDelegate::Make([&calls, id](MsgArgs*) {
                // Keeps the part of the event id after "=". Without that sign find gives npos,
                // adding 1 wraps to 0, and the whole id is kept.
                calls.push_back(std::string(id.substr(id.find('=') + 1)));
            }));
        HotFixController::Queue queue;
        queue.push(std::make_shared<RecordingStep>("AB", calls));
        queue.push(std::make_shared<RecordingStep>("Other", calls));
        auto h = GameDriver::Instance()->StartRoutine(HotFixController::Instance().Excecute(queue));
        // The controller needs several frames, as each phase of each step waits for one; the
        // results are read only after the routine has ended.
        EXPECT_TRUE(engine::testing::StepUntil([&] { return !engine::Routines::IsRunning(h); }));
        // The controller drained copies, so the caller still holds both steps.
        EXPECT_EQ(queue.size(), 2u);
        return calls;
    }
};

// Remote update is on here, which shows that the persistent switch alone stops everything, events
// included.
TEST_F(HotFixControllerTest, PersistentPathOffEndsAtOnceWithoutALine) {
    EXPECT_TRUE(Run(false, true).empty());
    EXPECT_FALSE(Logged("执行文件迁移+文件热更"));
}

TEST_F(HotFixControllerTest, RemoteOffRunsOnlyTheFirstCopy) {
    EXPECT_EQ(Run(true, false), (std::vector<std::string>{"Move AB", "Move Other"}));
    EXPECT_TRUE(Logged("执行文件迁移+文件热更"));
}

// The expected line has two spaces in a row because the empty address is printed between them.
TEST_F(HotFixControllerTest, EmptyRemoteAddressIsLoggedAndStopsAfterTheCopy) {
    EXPECT_EQ(Run(true, true, ""), (std::vector<std::string>{"Move AB", "Move Other"}));
    EXPECT_TRUE(Logged(">>REMOTE_IP：  无效!"));
}

// Each phase finishes for all steps before the next begins, and each event comes before the first
// step of its phase.
TEST_F(HotFixControllerTest, PhasesRunInQueueOrderWithTheirEventsBetween) {
    EXPECT_EQ(Run(true, true), (std::vector<std::string>{"Move AB", "Move Other", "START_LOAD_REMOTE_CONFIG",
                                                         "HotFix AB", "HotFix Other", "START_ZIP_REMOTE_CONFIG",
                                                         "Final AB", "Final Other"}));
}

}  // namespace
