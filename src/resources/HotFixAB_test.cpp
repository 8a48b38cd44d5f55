/*
 * Checks how the bundle step unpacks downloaded archives in the persistent folder and what it
 * leaves on disk. A test writes a password-protected archive, or plain bytes in its place, builds
 * a one-row version list and hands both to ZipAB. It then looks at the return value, the log lines
 * and the files left behind. The digest in the list is independent of what was archived, which
 * lets a test make the two disagree.
 */
#include "resources/HotFixAB.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/Crypto.h"
#include "engine/testing/EngineTest.h"
#include "framework/FrameworkConfig.h"
#include "resources/ZipManager.h"

namespace {

using NuvoFramework::FrameworkConfig;

class HotFixABZipTest : public engine::testing::EngineTest {
protected:
    // The base set-up runs first because the paths below build on tempDir. A new config is
    // installed for each test, so a switch changed by one test does not reach the next.
    void SetUp() override {
        EngineTest::SetUp();
        auto config = std::make_shared<FrameworkConfig>();
        config->useZIP = true;
        FrameworkConfig::SetInstance(config);
    }
    std::string P(const std::string& rel) const { return tempDir + "/persistent/ABPackages/" + rel; }
    /// Packs `content` as bundle `name` into the persistent "ABPackages/<name>.zip".
    void Archive(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(tempDir + "/src");
        ASSERT_TRUE(engine::File::WriteAllBytes(tempDir + "/src/" + name, engine::Crypto::ToBytes(content)));
        std::filesystem::create_directories(P(""));
        ZipManager::CompressFileWithPassword({tempDir + "/src/" + name}, P(name + ".zip"), ZipManager::Password());
    }
    // One row at version 1, with the digest of `content`. Passing other text than was given to
    // Archive produces a mismatch.
    HotFixAB::Versions Listed(const std::string& name, const std::string& content) {
        return HotFixAB::ResolveABContent("AbName,Version,MD5\r\n" + name + ",1," +
                                          engine::Crypto::Md5Hex(engine::Crypto::ToBytes(content)) + "\r\n");
    }
    std::string Read(const std::string& rel) const {
        auto text = engine::File::ReadAllText(P(rel));
        return text ? *text : "<missing>";
    }
    HotFixAB step;
};

// A null list is an error only while archives are on; with the switch off ZipAB succeeds without
// needing the list.
TEST_F(HotFixABZipTest, OffSucceedsAndNoDictionaryFails) {
    EXPECT_FALSE(step.ZipAB(nullptr));
    FrameworkConfig::Instance().useZIP = false;
    EXPECT_TRUE(step.ZipAB(nullptr));
}

TEST_F(HotFixABZipTest, ArchivesAreUnpackedCheckedAndDeleted) {
    Archive("a", "bundle a");
    auto versions = Listed("a", "bundle a");
    // The "00" digest is never compared here, since there is nothing to unpack for "b"; its start
    // and end lines are still logged and the result stays true.
    versions.Add("b", {"b", 1, "00"});  // no archive: only logged
    // Manifest entries are passed over, so not even a start line names their archive.
    versions.Add("a.manifest", {"a.manifest", 1, "00"});
    EXPECT_TRUE(step.ZipAB(&versions));
    EXPECT_EQ(Read("a"), "bundle a");
    EXPECT_FALSE(engine::File::Exists(P("a.zip")));
    for (const char* line : {" 解压缩开始：[ABPackages/a.zip]", " 解压缩结束：[ABPackages/a.zip]",
                             " 解压缩开始：[ABPackages/b.zip]", " 解压缩结束：[ABPackages/b.zip]"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_FALSE(Logged("a.manifest.zip"));
}

TEST_F(HotFixABZipTest, ABadArchiveOrABundleWithAnotherDigestKeepsTheOldBundle) {
    std::filesystem::create_directories(P(""));
    engine::File::WriteAllBytes(P("a"), engine::Crypto::ToBytes("old a"));
    // These bytes are no archive, so unpacking itself fails: the error and end lines are logged,
    // the file is deleted and the result is still true.
    engine::File::WriteAllBytes(P("a.zip"), engine::Crypto::ToBytes("not a zip"));
    auto versions = Listed("a", "bundle a");
    EXPECT_TRUE(step.ZipAB(&versions));
    EXPECT_TRUE(Logged(" 解压缩错误：[ABPackages/a.zip]"));
    EXPECT_TRUE(Logged(" 解压缩结束：[ABPackages/a.zip]"));
    EXPECT_FALSE(engine::File::Exists(P("a.zip")));
    EXPECT_EQ(Read("a"), "old a");

    // This archive opens correctly but its content has another digest than the row for "bundle a",
    // so the refusal comes from the digest check.
    Archive("a", "tampered a");
    EXPECT_TRUE(step.ZipAB(&versions));
    EXPECT_TRUE(Logged("MD5 mismatch, old file kept: ABPackages/a"));
    EXPECT_EQ(Read("a"), "old a");
    EXPECT_FALSE(engine::File::Exists(P("a.zip")));
}

}  // namespace
