/*
 * Runs LogOutputs::Start in a temporary folder and checks which log files it leaves there. A test
 * may first lay down older logs with Put; after the start it waits for the thread pool to go idle
 * and only then looks at the folder.
 */
#include "app/console/LogOutputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/ThreadPool.h"
#include "engine/testing/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class LogOutputsTest : public engine::testing::EngineTest {
protected:
    // The console's log file is static state that outlives the fixture, so it is closed here,
    // ahead of the base teardown.
    void TearDown() override {
        engine::Console::CloseLogFile();
        EngineTest::TearDown();
    }
    fs::path Logs() const { return fs::path(tempDir) / LogOutputs::kFolder; }
    void Put(const char* name, const std::string& text) const {
        fs::create_directories(Logs());
        std::ofstream(Logs() / name, std::ios::binary) << text;
    }
    std::string Read(const char* name) const {
        std::ifstream in(Logs() / name, std::ios::binary);
        // A file that cannot be opened also reads as "".
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int FilesInLogs() const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Logs())) ++n;
        return n;
    }
};

}  // namespace

// A start keeps the last run's log as the previous one and drops the one before it,
// leaving nothing else in the folder.
TEST_F(LogOutputsTest, AStartKeepsTheLastRunsLogAndDropsTheOneBefore) {
    Put(LogOutputs::kFile, "last run");
    Put(LogOutputs::kPreviousFile, "the run before");
    ASSERT_TRUE(LogOutputs::Start(tempDir, engine::LogType::Error, false));
    engine::ThreadPool::WaitIdle();
    EXPECT_EQ(Read(LogOutputs::kPreviousFile), "last run");
    EXPECT_EQ(Read(LogOutputs::kFile), "");
    // The empty read above would also pass with no current log at all; the count of two rules that
    // out.
    EXPECT_EQ(FilesInLogs(), 2);
}

TEST_F(LogOutputsTest, AFirstStartMakesTheFolderAndItsLogOnly) {
    ASSERT_TRUE(LogOutputs::Start(tempDir, engine::LogType::Error, false));
    engine::ThreadPool::WaitIdle();
    EXPECT_TRUE(fs::exists(Logs() / LogOutputs::kFile));
    EXPECT_EQ(FilesInLogs(), 1);
}
