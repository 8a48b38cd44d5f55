// A --fast start is paced by frames alone: on a busy machine it reaches the first screen
// in the same frames as on an idle one.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "AppRun.h"

namespace {

// The sample start reaches "StartUp" in well under this many frames when nothing that
// runs on another thread decides the frame count.
constexpr int kFrameBound = 60;

apptest::AppRun StartFast(const std::string& home) {
    return apptest::RunGame(home, "--frames " + std::to_string(kFrameBound) + " --fast --log-level info", "",
                            apptest::Streams::OutAndErrors);
}

TEST(FastStart, ReachesStartUpWithinAFixedFrameBoundWhileTheMachineIsBusy) {
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("hd_fast_start_" + std::to_string(::getpid()));
    constexpr int kStarts = 4;
    std::vector<apptest::AppRun> runs(kStarts);
    {
        // Every core kept busy for as long as the starts run.
        std::atomic<bool> stop{false};
        std::vector<std::jthread> load;
        for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
            load.emplace_back([&stop] {
                volatile unsigned spin = 0;
                while (!stop.load(std::memory_order_relaxed)) spin = spin + 1;
            });
        {
            std::vector<std::jthread> starts;
            for (int i = 0; i < kStarts; ++i)
                starts.emplace_back([&runs, &base, i] {
                    const std::filesystem::path home = base / std::to_string(i);
                    std::filesystem::create_directories(home);
                    runs[i] = StartFast(home.string());
                });
        }
        stop = true;
    }
    std::filesystem::remove_all(base);
    for (int i = 0; i < kStarts; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].exitCode, 0);
        EXPECT_NE(runs[i].output.find("StartUp->End"), std::string::npos) << runs[i].output.substr(0, 2000);
    }
}

}  // namespace
