/*
 * Steps the engine loop by hand and checks what handlers on the driver's update, fixed and late
 * lists do. The handlers append words to a log in the fixture, whose order and length after a step
 * show which of them ran and when. Covered are double subscription, changes to a list while it
 * runs, a throwing handler, a stopped time scale and the order against other components.
 */
#include "framework/GameDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Shader.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "framework/ExecutionFirstGameDriver.h"

namespace {

struct Counter {
    std::vector<std::string>* log;
    void Tick() { log->push_back("tick"); }
};

class GameDriverTest : public engine::testing::EngineTest {
protected:
    std::vector<std::string> log;
    GameDriver* driver() { return GameDriver::Instance(); }
};

// Two adds make the first step log 2 ticks. One removal takes away one of them, so the second step
// brings the uncleared log to 3.
TEST_F(GameDriverTest, HandlerSubscribedTwiceRunsTwiceUntilOneRemoval) {
    Counter c{&log};
    driver()->UpdateEventHandler.Add(&c, &Counter::Tick);
    driver()->UpdateEventHandler.Add(&c, &Counter::Tick);
    engine::Loop::Step(0.02);
    EXPECT_EQ(log.size(), 2u);
    driver()->UpdateEventHandler.Remove(&c, &Counter::Tick);
    engine::Loop::Step(0.02);
    EXPECT_EQ(log.size(), 3u);
}

// A running list is the one that stood when the invocation began: `later`, removed by the first
// handler, still runs in that frame, and `added` waits for the next.
TEST_F(GameDriverTest, ChangesDuringAnInvocationFollowTheSnapshot) {
    auto later = engine::Delegate<void()>::Make([&] { log.push_back("later"); });
    auto added = engine::Delegate<void()>::Make([&] { log.push_back("added"); });
    bool once = true;
    driver()->UpdateEventHandler.Add([&] {
        log.push_back("first");
        if (once) {
            once = false;
            driver()->UpdateEventHandler.Remove(later);
            driver()->UpdateEventHandler.Add(added);
        }
    });
    driver()->UpdateEventHandler.Add(later);
    engine::Loop::Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "later"}));
    log.clear();
    engine::Loop::Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST_F(GameDriverTest, ThrowingSubscriberSkipsOnlyTheRestOfThatFrame) {
    bool fail = true;
    driver()->UpdateEventHandler.Add([&] {
        if (fail) throw std::runtime_error("subscriber failed");
    });
    driver()->UpdateEventHandler.Add([&] { log.push_back("second"); });
    driver()->LateUpdateEventHandler.Add([&] { log.push_back("late"); });
    // The exception ends the update list for this frame, so "second" is missing, but the late list
    // still runs.
    engine::Loop::Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
    EXPECT_TRUE(Logged("subscriber failed"));
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_UnScaledTime"), 0.25f);
    // The throwing handler has stayed subscribed; now that it returns normally, the handler after
    // it is reached again.
    fail = false;
    engine::Loop::Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "second", "late"}));
}

TEST_F(GameDriverTest, UnscaledTimeIsPublishedEveryFrameWithoutSubscribers) {
    driver();
    engine::Time::SetTimeScale(0);
    // With the time scale at 0 the published value still grows by the full steps: 0.5, then 0.5 +
    // 0.25 = 0.75.
    engine::Loop::Step(0.5);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_UnScaledTime"), 0.5f);
    engine::Loop::Step(0.25);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_UnScaledTime"), 0.75f);
}

TEST_F(GameDriverTest, FixedAndLateHandlersAndClearAll) {
    driver()->FixedUpdateEventHandler.Add([&] { log.push_back("fixed"); });
    driver()->LateUpdateEventHandler.Add([&] { log.push_back("late"); });
    driver()->UpdateEventHandler.Add([&] { log.push_back("update"); });
    engine::Loop::Step(0.04);
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "fixed", "update", "late"}));
    driver()->ClearAll();
    log.clear();
    engine::Loop::Step(0.04);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameDriverTest, FirstDriverRunsBeforeTheGameDriverAndOtherComponents) {
    struct Plain : engine::Behaviour {
        std::vector<std::string>* log;
        void Update() override { log->push_back("plain"); }
    };
    engine::SceneObject::Create("plain")->AddComponent<Plain>()->log = &log;
    driver()->UpdateEventHandler.Add([&] { log.push_back("driver"); });
    ExecutionFirstGameDriver::Instance()->UpdateEventHandler.Add([&] { log.push_back("first"); });
    engine::Loop::Step(0.02);
    // Stops the test before `front()` could be called on an empty log.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.front(), "first");
}

}  // namespace
