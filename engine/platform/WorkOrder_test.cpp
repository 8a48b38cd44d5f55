// The frame's hand-offs from background work run in the order the main thread started
// that work, whichever worker finished first; unpaced frames wait for it.
#include "engine/platform/WorkOrder.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ThreadPool.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class WorkOrderTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ThreadPool::SetMode(ThreadPool::Mode::Threaded);
    }
    /// A job that waits `wait`, then hands `name` back to the main thread.
    void Job(std::string name, std::chrono::milliseconds wait) {
        ThreadPool::Submit([this, name = std::move(name), wait] {
            std::this_thread::sleep_for(wait);
            MainThreadQueue::Post([this, name] { ran.push_back(name); });
        });
    }
    std::vector<std::string> ran;
};

TEST_F(WorkOrderTest, HandOffsRunInTheOrderTheirWorkWasStartedNotTheOrderItEnded) {
    Job("slow", 60ms);
    Job("fast", 0ms);
    ThreadPool::Submit([this] {
        // Work started by work comes under it: before its starter's own later hand-off.
        ThreadPool::Submit([this] { MainThreadQueue::Post([this] { ran.push_back("nested"); }); });
        std::this_thread::sleep_for(30ms);
        MainThreadQueue::Post([this] { ran.push_back("starter"); });
    });
    MainThreadQueue::Post([this] { ran.push_back("main"); });
    ThreadPool::WaitIdle();
    MainThreadQueue::Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"slow", "fast", "nested", "starter", "main"}));
}

TEST_F(WorkOrderTest, AnUnpacedRunLetsTheWorkInFlightEndBeforeEachFrame) {
    Job("read", 80ms);
    // One frame is enough: it starts once the read has handed its result over.
    EXPECT_TRUE(Loop::RunUntil([this] { return !ran.empty(); }, 1));
    EXPECT_EQ(ran, std::vector<std::string>{"read"});
}

}  // namespace
}  // namespace engine
