// The app plays the first main battle on its own: the start-up, the tutorial intro's
// skip, the battle of stage 100001 frame by frame, the same way on every run; and the
// whole road on from there: the victory, the reward and back to the menu, saved.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct AutoRun {
    int exitCode = -1;
    std::string summary;
};

AutoRun AutoPlay(const std::filesystem::path& home, const std::string& point = "first-battle") {
    std::filesystem::create_directories(home);
    const std::string command = std::string(HOUSEDEFENCE_EXE) + " --data " + HD_SAMPLE_DATA + " --persistent " +
                                home.string() + " --autoplay " + point + " --seconds 120 2>/dev/null";
    AutoRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (const auto at = output.rfind("autoplay: "); at != std::string::npos) run.summary = output.substr(at);
    return run;
}

TEST(FirstBattle, AutoplayPlaysTheFirstStageToItsEndTheSameWayOnEveryRun) {
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("hd_first_battle_" + std::to_string(::getpid()));
    const AutoRun first = AutoPlay(base / "a");
    const AutoRun second = AutoPlay(base / "b");
    std::filesystem::remove_all(base);
    ASSERT_NE(first.summary.find("stage 100001"), std::string::npos) << first.summary;
    EXPECT_EQ(first.exitCode, 0) << "the first battle comes to an end: " << first.summary;
    EXPECT_EQ(first.summary.find("unfinished"), std::string::npos) << first.summary;
    EXPECT_EQ(second.exitCode, first.exitCode);
    EXPECT_EQ(second.summary, first.summary) << "the same outcome and kill count";
}

// A fresh save fields its starting roles, wins the first stage, takes the reward as it is
// and is back on the menu; a second run on that save goes on from what was saved.
TEST(FirstBattle, TheWholeRoadWinsTheFirstStageCreditsItAndGoesOnFromTheSave) {
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("hd_whole_road_" + std::to_string(::getpid()));
    const AutoRun first = AutoPlay(base / "a", "first-stage");
    const AutoRun twin = AutoPlay(base / "b", "first-stage");
    const AutoRun next = AutoPlay(base / "a", "first-stage");
    std::filesystem::remove_all(base);
    EXPECT_EQ(first.exitCode, 0) << first.summary;
    for (const char* part : {"stage 100001 won", "credited 100 x", "current stage 100002", "back on the main menu"})
        EXPECT_NE(first.summary.find(part), std::string::npos) << part << " in " << first.summary;
    EXPECT_EQ(twin.summary, first.summary) << "the same data and seed play the same road";
    EXPECT_EQ(next.exitCode, 0) << next.summary;
    EXPECT_NE(next.summary, first.summary) << "the second run starts from the first one's stamina";
    EXPECT_NE(next.summary.find("current stage 100002"), std::string::npos) << next.summary;
}

}  // namespace
