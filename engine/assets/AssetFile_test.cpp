/*
 * Checks which kinds of file system entry ReadAll accepts, using real files, a folder, a pipe and
 * a link in the test's temporary folder.
 */
#include "engine/assets/AssetFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using AssetFileTest = testing::EngineTest;

// Only a regular file has bytes to give; a pipe in its place must not hold the reader.
TEST_F(AssetFileTest, ReadsRegularFilesAndRefusesAnythingElse) {
    // The length 3 is given because the text holds a NUL, where a plain C string would end.
    std::ofstream(tempDir + "/full.bin", std::ios::binary) << std::string("a\0b", 3);
    std::ofstream(tempDir + "/empty.bin", std::ios::binary);
    fs::create_directories(tempDir + "/folder");
    // Nothing writes to this pipe, so an ordinary blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo((tempDir + "/pipe").c_str(), 0600), 0);
    fs::create_symlink(tempDir + "/full.bin", tempDir + "/link.bin");

    EXPECT_EQ(AssetFile::ReadAll(tempDir + "/full.bin"), (std::vector<std::uint8_t>{'a', 0, 'b'}));
    EXPECT_EQ(AssetFile::ReadAll(tempDir + "/link.bin"), (std::vector<std::uint8_t>{'a', 0, 'b'}));
    // An empty file gives an empty vector, which differs from the nullopt of a failed read.
    EXPECT_EQ(AssetFile::ReadAll(tempDir + "/empty.bin"), std::vector<std::uint8_t>{});
    for (const char* name : {"/missing.bin", "/folder", "/pipe"})
        EXPECT_EQ(AssetFile::ReadAll(tempDir + name), std::nullopt) << name;
}

}  // namespace
}  // namespace engine
