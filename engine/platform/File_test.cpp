/*
 * Exercises File on real files in the fixture's temporary folder: reading with and without a
 * byte-order mark, line splitting, paths that are not regular files, and atomic replacement. The
 * replacement test arms faults to stop at the write and then at the rename, and checks after each
 * what both paths hold.
 */
#include "engine/platform/File.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class FileTest : public testing::EngineTest {};

TEST_F(FileTest, TextBytesLinesAndBom) {
    const std::string path = tempDir + "/t.txt";
    // Ten bytes: a three-byte mark, then three lines that each use a different line end.
    ASSERT_TRUE(File::WriteAllBytes(path, Bytes{0xEF, 0xBB, 0xBF, 'a', '\r', '\n', 'b', '\r', 'c', '\n'}));
    EXPECT_EQ(File::ReadAllText(path).value(), "a\r\nb\rc\n");
    EXPECT_EQ(File::ReadAllText(path, true).value().substr(0, 3), "\xEF\xBB\xBF");
    // The mark is gone from the first line because ReadAllLines reads the text with the default
    // `keepBom`.
    EXPECT_EQ(File::ReadAllLines(path).value(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(File::ReadAllBytes(path)->size(), 10u);
}

// Each of "\r", "\n" and "\r\n" ends one line; empty lines between are kept, a last line
// end adds none.
TEST_F(FileTest, SplitLinesByEveryLineEnd) {
    using Lines = std::vector<std::string>;
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
        {"\r\r\n", {"", ""}},
        {"\n\na", {"", "", "a"}},
        {"a\r", {"a"}},
    };
    // The text is printed escaped on failure, as a raw "\r" or "\n" would be hard to tell apart.
    for (const auto& [text, lines] : cases) EXPECT_EQ(File::SplitLines(text), lines) << ::testing::PrintToString(text);
}

TEST_F(FileTest, FolderIsNoFileAndMissingReadsNothing) {
    std::filesystem::create_directories(tempDir + "/dir");
    EXPECT_FALSE(File::Exists(tempDir + "/dir"));
    // Opening a folder read-only succeeds on Linux; it is the check for a regular file that turns
    // it into nullopt.
    EXPECT_FALSE(File::ReadAllBytes(tempDir + "/dir").has_value());
    EXPECT_FALSE(File::ReadAllText(tempDir + "/none").has_value());
    ASSERT_EQ(::mkfifo((tempDir + "/pipe").c_str(), 0600), 0);
    EXPECT_FALSE(File::ReadAllBytes(tempDir + "/pipe").has_value()) << "a pipe is no file, and no writer is waited for";
    // Parent folders are not created on the way.
    EXPECT_FALSE(File::WriteAllBytes(tempDir + "/no/such/folder/x", {}));
}

TEST_F(FileTest, AtomicReplaceKeepsTheOldFileUntilTheRename) {
    const std::string path = tempDir + "/record.dat";
    const std::string temp = path + ".tmp";
    std::string error;
    ASSERT_TRUE(File::ReplaceAtomically(path, temp, Bytes{'o', 'l', 'd', '!'}, error)) << error;
    EXPECT_FALSE(File::Exists(temp));

    File::InjectFault(FileFault::Write);
    EXPECT_FALSE(File::ReplaceAtomically(path, temp, Bytes{'x'}, error));
    // The marker shows that the armed fault stopped the write, not a real disk error.
    EXPECT_NE(error.find("injected"), std::string::npos);
    EXPECT_EQ(File::ReadAllText(path).value(), "old!");

    File::InjectFault(FileFault::Rename);
    EXPECT_FALSE(File::ReplaceAtomically(path, temp, Bytes{'n', 'e', 'w'}, error));
    EXPECT_EQ(File::ReadAllText(path).value(), "old!");
    // The rename fault lets the write step finish first, so the temporary file already holds the
    // whole new content while the target is still old.
    EXPECT_EQ(File::ReadAllText(temp).value(), "new");

    // A fault fires once; a shorter text replaces the file whole.
    ASSERT_TRUE(File::ReplaceAtomically(path, temp, Bytes{'n', 'e', 'w'}, error)) << error;
    // "new" is one byte shorter than "old!", so writing over the old bytes without truncating
    // would show as "new!".
    EXPECT_EQ(File::ReadAllText(path).value(), "new");
    // With no folder to hold the temporary file, the first step fails at its open and the rename
    // is not tried.
    EXPECT_FALSE(File::ReplaceAtomically(tempDir + "/no/such/x", tempDir + "/no/such/x.tmp", Bytes{}, error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

}  // namespace
}  // namespace engine
