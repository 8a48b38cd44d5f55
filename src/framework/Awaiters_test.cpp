/*
 * Checks how engine routines, web requests, pool tasks and scene loads report that they have
 * ended. The routine and scene tests advance time by hand with `Loop::Step`, so results are
 * checked on both sides of a known frame. The web request test completes its operation directly,
 * and the pool test relies on a blocking call instead of frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Loop.h"
#include "engine/platform/ThreadPool.h"
#include "engine/testing/EngineTest.h"
#include "framework/GameDriver.h"
#include "framework/GameFlowController.h"
#include "framework/RoutineAwaiter.h"
#include "framework/SceneLoadManager.h"
#include "framework/WebRequestAwaiter.h"

namespace {

using AwaitersTest = engine::testing::EngineTest;

TEST_F(AwaitersTest, RoutineAwaiterStartsAtOnceAndCompletesWhenTheRoutineEnds) {
    int steps = 0;
    auto body = [&]() -> engine::Routine {
        ++steps;
        co_await engine::NextFrame{};
        ++steps;
    };
    // Construction already runs the body up to its `co_await`, so `steps` is 1 before a frame has
    // passed; the step below resumes it.
    RoutineAwaiter awaiter(body());
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(awaiter.Task().IsCompleted());
    engine::Loop::Step(0.02);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(awaiter.Task().IsCompleted());
}

TEST_F(AwaitersTest, WebRequestAwaiterRunsOnlyAStoredContinuation) {
    auto early = std::make_shared<engine::AsyncOperation>();
    WebRequestAwaiter none(early);
    early->Complete();  // nothing stored yet: nothing happens
    EXPECT_TRUE(none.IsCompleted());

    auto op = std::make_shared<engine::AsyncOperation>();
    int continued = 0;
    {
        // The inner scope ends the awaiter's life while `op` lives on, which sets up the second
        // `Complete`.
        WebRequestAwaiter awaiter(op);
        awaiter.OnCompleted([&] { ++continued; });
        EXPECT_FALSE(awaiter.IsCompleted());
        op->Complete();
        EXPECT_EQ(continued, 1);
    }
    op->Complete();  // the awaiter is gone; its handler must not run
    EXPECT_EQ(continued, 1);
}

TEST_F(AwaitersTest, RunTaskBlocksUntilTheTaskEnded) {
    // Atomic because a pool thread writes it; if `RunTask` returned early, the check could still
    // read 0.
    std::atomic<int> value{0};
    GameDriver::RunTask([&] {
        return engine::ThreadPool::Run([&] { value = 7; });
    });
    EXPECT_EQ(value.load(), 7);
}

TEST_F(AwaitersTest, SceneLoaderKeepsItsLastBackgroundLoad) {
    engine::SceneManager::RegisterScene("Extra", [] { engine::SceneObject::Create("extraRoot"); });
    auto op = SceneLoadManager::Instance().LoadSceneAsync("Extra", true);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(SceneLoadManager::Instance()._asyncLoadTask, op);
    engine::Loop::Step(0.02);
    EXPECT_TRUE(op->isDone());
    GameFlowController::Instance().UnLoadScene("Extra");
    // The unload also needs a frame before the object can be expected gone.
    engine::Loop::Step(0.02);
    EXPECT_EQ(engine::SceneObject::Find("extraRoot"), nullptr);
    SceneLoadManager::Instance().DoDestroy();
    EXPECT_FALSE(SceneLoadManager::HasInstance());
}

}  // namespace
