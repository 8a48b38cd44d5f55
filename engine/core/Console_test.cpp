/*
 * Checks what reaches each of the console's outputs: the log file over several runs, standard
 * error by threshold and colour, the history, and one file shared by both standard streams while
 * several threads write. The console's state is static, so the tests that need echoing switch it
 * on and then off again.
 */
#include "engine/core/Console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace {

using engine::Console;
using engine::LogType;

class ConsoleTest : public engine::testing::EngineTest {
protected:
    // `OpenLogFile` creates the parent folder, so the tests need not make `Logs` themselves.
    std::string LogPath() const { return tempDir + "/Logs/game.log"; }
    std::string PreviousPath() const { return tempDir + "/Logs/game.1.log"; }
    // Binary mode lets the tests compare exact bytes. A missing file reads as an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(ConsoleTest, TheFileTakesEveryLinePlainAndKeepsThePreviousRun) {
    ASSERT_TRUE(Console::OpenLogFile(LogPath(), PreviousPath()));
    Console::LogDebug("<color=green>加载 tables</color>");
    Console::Log("<color=green>info</color>");
    Console::LogWarning("<color=yellow>careful</color>");
    // The line break inside the message is kept, and the prefix stands only before its first line.
    Console::LogError("<color=red>broken\n  at frame</color>");
    Console::CloseLogFile();
    // Kept in memory because the next open moves this file to the previous path.
    const std::string first = Read(LogPath());
    EXPECT_EQ(first, "[debug] 加载 tables\ninfo\n[warning] careful\n[error] broken\n  at frame\n");

    ASSERT_TRUE(Console::OpenLogFile(LogPath(), PreviousPath()));
    Console::Log("second run");
    Console::CloseLogFile();
    EXPECT_EQ(Read(PreviousPath()), first);
    EXPECT_EQ(Read(LogPath()), "second run\n");

    // A third run drops the oldest.
    ASSERT_TRUE(Console::OpenLogFile(LogPath(), PreviousPath()));
    // Nothing is logged in this run: opening alone moves the second run's log to the previous path
    // and pushes out the first.
    Console::CloseLogFile();
    EXPECT_EQ(Read(PreviousPath()), "second run\n");
}

TEST_F(ConsoleTest, AFileThatCannotBeOpenedLeavesTheOtherOutputs) {
    // A regular file in the folder's place makes the open fail whatever rights the test runs with,
    // which removing write permission would not ensure.
    std::ofstream(tempDir + "/blocker") << "a file where the folder should be";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Console::OpenLogFile(tempDir + "/blocker/game.log", tempDir + "/blocker/game.1.log"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot write the log file"), std::string::npos) << err;
    // The failed open left no file handle, so the write skips the file but still reaches the
    // history.
    Console::Log("still kept");
    EXPECT_EQ(Console::Lines().back().text, "still kept");
}

TEST_F(ConsoleTest, TheTerminalShowsLinesFromItsThresholdColouredOrPlain) {
    struct Case {
        LogType least;
        bool colours;
        const char* expected;
    };
    // With colours on, only the marked-up text is wrapped in codes (31 for red, 33 for yellow);
    // the prefix stays plain.
    const Case cases[] = {
        {LogType::Debug, false, "[debug] d\ni\n[warning] w\n[error] e\n"},
        {LogType::Log, false, "i\n[warning] w\n[error] e\n"},
        {LogType::Warning, false, "[warning] w\n[error] e\n"},
        {LogType::Error, true, "[error] \x1b[31me\x1b[0m\n"},
        {LogType::Warning, true, "[warning] \x1b[33mw\x1b[0m\n[error] \x1b[31me\x1b[0m\n"},
    };
    Console::SetEcho(true);
    for (const Case& c : cases) {
        Console::SetEchoLevel(c.least);
        Console::SetEchoColours(c.colours);
        ::testing::internal::CaptureStderr();
        // All four severities are sent in every case, so the five cases leave 4 * 5 = 20 lines in
        // the history; the count at the end needs a history that was empty at the start.
        Console::LogDebug("<color=green>d</color>");
        Console::Log("<color=green>i</color>");
        Console::LogWarning("<color=yellow>w</color>");
        Console::LogError("<color=red>e</color>");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.expected);
    }
    Console::SetEcho(false);
    // The history keeps every line whatever the terminal shows.
    EXPECT_EQ(Console::Lines().size(), 4u * std::size(cases));
}

// Standard output and standard error both on one file, as on a terminal.
TEST_F(ConsoleTest, OutputAndLinesFromOtherThreadsNeverCutEachOther) {
    const std::string shared = tempDir + "/terminal";
    // Text still buffered from earlier would otherwise be written to the shared file and counted
    // there as a cut line.
    std::fflush(stdout);
    std::fflush(stderr);
    // These duplicates keep the real streams reachable, so they can be put back afterwards.
    const int savedOut = ::dup(STDOUT_FILENO), savedErr = ::dup(STDERR_FILENO);
    // Both streams will share this one open file, so the order of its bytes shows how their writes
    // interleaved.
    const int fd = ::open(shared.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    ASSERT_GE(fd, 0);
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    Console::SetEcho(true);
    // 65536 bytes a dump leave a long stretch in which a worker's line could land if the two kinds
    // of output did not share a lock.
    const std::string dump(1 << 16, 'x');
    {
        // A `jthread` joins when destroyed, so the end of this block waits for every worker before
        // the streams are restored.
        std::vector<std::jthread> writers;
        for (int t = 0; t < 4; ++t)
            writers.emplace_back([] {
                for (int i = 0; i < 200; ++i) Console::Log("a line from a worker");
            });
        for (int i = 0; i < 20; ++i) Console::WriteOutput(dump + "\n");
    }
    Console::SetEcho(false);
    // Flushed while the descriptors still point at the shared file, so that nothing buffered ends
    // up on the real streams.
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, STDOUT_FILENO);
    ::dup2(savedErr, STDERR_FILENO);
    ::close(savedOut);
    ::close(savedErr);
    ::close(fd);

    std::istringstream lines(Read(shared));
    std::string line;
    int dumps = 0, logged = 0;
    // Each line must equal a whole dump or a whole message, so a single intruding byte fails the
    // test. The totals, 20 dumps and 4 * 200 = 800 messages, show that none was lost.
    while (std::getline(lines, line)) {
        if (line == dump) ++dumps;
        else if (line == "a line from a worker") ++logged;
        else ADD_FAILURE() << "a cut line of " << line.size() << " bytes";
    }
    EXPECT_EQ(dumps, 20);
    EXPECT_EQ(logged, 800);
}

}  // namespace
