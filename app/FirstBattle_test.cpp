// The app plays the first main battle on its own: the start-up, the tutorial intro's
// skip, the battle of stage 100001 frame by frame, the same way on every run.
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

AutoRun AutoPlay(const std::filesystem::path& home) {
    std::filesystem::create_directories(home);
    const std::string command = std::string(HOUSEDEFENCE_EXE) + " --data " + HD_SAMPLE_DATA + " --persistent " +
                                home.string() + " --autoplay first-battle --seconds 120 2>/dev/null";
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

}  // namespace
