/*
 * Checks how grouped pool jobs count towards the two bounded waits, the frame wait and the idle
 * wait, in threaded and in manual mode. Each test saves the pool's mode and puts it back, as the
 * pool is shared by the whole process.
 */
#include "engine/platform/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace engine {
namespace {

// A grouped job stands for a file sync: the frames go on while it runs, until a batch
// comes to wait for it.
TEST(ThreadPoolTest, FramesWaitForAGroupsJobsOnlyOnceItIsAwaited) {
    const ThreadPool::Mode before = ThreadPool::mode();
    ThreadPool::SetMode(ThreadPool::Mode::Threaded);
    std::atomic<bool> release{false};
    std::atomic<bool> ran{false};
    ThreadPool::JobGroup group;
    ThreadPool::Submit(
        [&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ran = true;
        },
        group);

    EXPECT_TRUE(ThreadPool::WaitFrameWorkFor(0.05)) << "a frame waited for a job not awaited";
    EXPECT_FALSE(ThreadPool::WaitIdleFor(0.02)) << "the pool looked idle with a job running";

    // The grouped job still holds a worker here, so this one can end only on another; the pool has
    // at least two.
    ThreadPool::Submit([] {});
    EXPECT_TRUE(ThreadPool::WaitFrameWorkFor(5)) << "an ordinary job did not end";

    group.Await();
    // The same job that the frame wait passed over above now holds it up, as awaiting covers jobs
    // already running.
    EXPECT_FALSE(ThreadPool::WaitFrameWorkFor(0.02)) << "a frame went on past an awaited job";
    release = true;
    EXPECT_TRUE(ThreadPool::WaitFrameWorkFor(5));
    EXPECT_TRUE(ran);
    ThreadPool::WaitIdle();
    ThreadPool::SetMode(before);
}

TEST(ThreadPoolTest, ManualModeRunsAGroupsJobsWhenDrainedAndFramesPassThem) {
    const ThreadPool::Mode before = ThreadPool::mode();
    ThreadPool::SetMode(ThreadPool::Mode::Manual);
    ThreadPool::JobGroup group;
    int ran = 0;
    ThreadPool::Submit([&] { ++ran; }, group);
    EXPECT_TRUE(ThreadPool::WaitFrameWorkFor(0));
    EXPECT_FALSE(ThreadPool::WaitIdleFor(0));
    group.Await();
    // Nothing drains the queue in between, so the awaited job is still pending and a zero wait
    // must fail.
    EXPECT_FALSE(ThreadPool::WaitFrameWorkFor(0));
    EXPECT_EQ(ThreadPool::DrainPool(), 1u);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(ThreadPool::WaitFrameWorkFor(0));
    ThreadPool::SetMode(before);
}

}  // namespace
}  // namespace engine
