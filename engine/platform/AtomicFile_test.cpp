#include "engine/platform/AtomicFile.h"

#include <filesystem>
#include <string>

#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class AtomicFileTest : public testing::EngineTest {};

// Texts handed over faster than the disk takes them: the file ends with the last one,
// whole, and no write left its temporary file behind.
TEST_F(AtomicFileTest, LaterWritesEndWithTheLatestText) {
    const std::string path = tempDir + "/later/state.json";
    std::string last;
    for (int i = 0; i < 200; ++i) {
        last = std::string(static_cast<std::size_t>(1000 + i), static_cast<char>('a' + i % 26)) + std::to_string(i);
        WriteFileAtomicallyLater(path, last);
    }
    FinishFileWrites();
    EXPECT_EQ(File::ReadAllText(path), last);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(AtomicFileTest, ALaterWriteThatFailsKeepsTheOldFileAndReportsIt) {
    const std::string path = tempDir + "/state.json";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directory(path + ".tmp");
    std::string reported;
    WriteFileAtomicallyLater(path, "new", [&reported](const std::string& error) { reported = error; });
    FinishFileWrites();
    EXPECT_NE(reported.find("cannot create"), std::string::npos) << reported;
    EXPECT_EQ(File::ReadAllText(path), "old");
}

}  // namespace
}  // namespace engine
