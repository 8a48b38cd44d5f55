#pragma once
// Runs the game as a player starts it, for the app's tests.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace apptest {

struct AppRun {
    int exitCode = -1;
    std::string output;
    /// The autoplay's summary line, when it printed one.
    std::string summary;
};

/// Every background job held 20 to 50 ms and the main thread 3 ms a frame: a busy machine.
inline const std::string SlowMachine = "HD_TEST_JOB_DELAY_MS=20-50 HD_TEST_FRAME_DELAY_MS=3 ";

/// Which of the game's streams a run's output holds.
enum class Streams { Out, OutAndErrors, Errors };

/// The game on the sample data with `arguments`, its saves in `home`; `environment` goes
/// before the command ("NAME=value ").
inline AppRun RunGame(const std::filesystem::path& home, const std::string& arguments,
                      const std::string& environment = "", Streams streams = Streams::Out) {
    std::filesystem::create_directories(home);
    const char* redirect = streams == Streams::Out      ? " 2>/dev/null"
                           : streams == Streams::Errors ? " 2>&1 >/dev/null"
                                                        : " 2>&1";
    const std::string command = environment + HOUSEDEFENCE_EXE + " --data " + HD_SAMPLE_DATA + " --persistent " +
                                home.string() + " " + arguments + redirect;
    AppRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (const auto at = run.output.rfind("autoplay: "); at != std::string::npos) run.summary = run.output.substr(at);
    return run;
}

inline AppRun AutoPlay(const std::filesystem::path& home, const std::string& point = "first-battle",
                       const std::string& environment = "") {
    return RunGame(home, "--autoplay " + point + " --seconds 120", environment);
}

}  // namespace apptest
