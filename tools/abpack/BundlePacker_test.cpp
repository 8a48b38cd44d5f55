/*
 * Packs small sample folders below the fixture's temporary folder and checks the bundles, the
 * lists and the error texts. The same CheckOutput serves a direct call of Pack and a run of the
 * built program, so both must give equal results. It reads the bundles back through the engine's
 * own loader, which ties the packer's format to the reader's. PutSample has to run before packing,
 * and CheckOutput expects version 3.
 */
#include "tools/abpack/BundlePacker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/testing/EngineTest.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// A missing file gives a marker text, so the comparison fails with a readable message and no empty
// result is dereferenced.
std::string ReadText(const fs::path& p) {
    auto b = engine::AssetFile::ReadAll(p.string());
    return b ? std::string(b->begin(), b->end()) : std::string("<missing>");
}

class BundlePackerTest : public engine::testing::EngineTest {
protected:
    // The first part of `rel` is the bundle folder. The temporary stream closes at the end of its
    // statement, so the file is complete before the packer reads it.
    void Put(const std::string& rel, const std::string& text) {
        fs::path p = fs::path(tempDir) / "src" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string src() const { return tempDir + "/src"; }
    std::string out() const { return tempDir + "/out"; }
    // One bundle name has a dot and one has none, and the table's content holds commas, which are
    // forbidden only in names.
    void PutSample() {
        Put("loading/Prefabs/UI/StarLoading/Canvas_Loading.json", R"({"children": [{"name": "Bar"}]})");
        Put("first.ab/Config/Hello.txt", "hello");
        Put("first.ab/Config/Table.csv", "a,b\n1,2\n");
    }
    // An ASSERT that fails here leaves only this helper; the calling test goes on.
    void CheckOutput() {
        // "first.ab" comes before "loading" although PutSample creates them the other way round,
        // which checks the sorting.
        EXPECT_EQ(ReadText(fs::path(out()) / "ABPath.csv"),
                  "AssetPath,BundleName\n"
                  "Config/Hello,first.ab\n"
                  "Config/Table,first.ab\n"
                  "Prefabs/UI/StarLoading/Canvas_Loading,loading\n");
        auto bundle = engine::AssetFile::ReadAll(out() + "/loading");
        ASSERT_TRUE(bundle);
        EXPECT_EQ(ReadText(fs::path(out()) / "ABVersion.csv"),
                  "AbName,Version,MD5\n"
                  "first.ab,3," + BundlePacker::Md5Hex(*engine::AssetFile::ReadAll(out() + "/first.ab")) + "\n"
                  "loading,3," + BundlePacker::Md5Hex(*bundle) + "\n");

        auto* loading = engine::AssetBundle::LoadFromFile(out() + "/loading");
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->name(), "loading");
        // Looked up by bare file name, while "Config/Hello" below uses the whole path without
        // extension; the loader has to accept both.
        auto* t = loading->LoadAsset<engine::Template>("Canvas_Loading");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->root().children.at(0).name, "Bar");
        auto* first = engine::AssetBundle::LoadFromFile(out() + "/first.ab");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->LoadAsset<engine::TextAsset>("Config/Hello")->text(), "hello");
    }
};

// CheckOutput builds its expected digests with Md5Hex itself, so only the fixed strings here would
// catch a wrong digest.
TEST_F(BundlePackerTest, Md5IsTheRealDigest) {
    const std::string abc = "abc";
    EXPECT_EQ(BundlePacker::Md5Hex(std::span(reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size())),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(BundlePacker::Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(BundlePackerTest, PacksEveryFolderIntoABundleTheReaderLoads) {
    PutSample();
    std::string error;
    ASSERT_TRUE(BundlePacker::Pack({src(), out(), 3}, error)) << error;
    CheckOutput();
}

TEST_F(BundlePackerTest, ToolProgramWritesTheSameOutput) {
    PutSample();
    // The quotes keep a path with spaces as one argument of the shell command.
    std::string cmd = std::string("\"") + ABPACK_EXE + "\" \"" + src() + "\" \"" + out() + "\" --version 3";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    CheckOutput();
    // The source folder "none" does not exist, so the program must end with a non-zero code; its
    // message is thrown away.
    std::string bad = std::string("\"") + ABPACK_EXE + "\" \"" + tempDir + "/none\" \"" + out() + "\" 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
}

TEST_F(BundlePackerTest, RefusesNamesTheListsCannotHold) {
    struct Case {
        const char* file;
        const char* error;
    };
    const Case cases[] = {
        {"b/Config/a,b.txt", "file name cannot be listed"},
        {"b/Config/Line\nbreak.txt", "file name cannot be listed"},
        {"b,c/a.txt", "bundle name cannot be listed"},
    };
    for (const auto& c : cases) {
        // Without this the bad name of the case before would still be in the source folder and
        // could raise its own error first.
        fs::remove_all(src());
        Put(c.file, "x");
        std::string error;
        EXPECT_FALSE(BundlePacker::Pack({src(), out(), 1}, error)) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    fs::remove_all(src());
    // Different bundles and different extensions, yet the same asset path once the extension is
    // dropped.
    Put("a/Config/Same.txt", "1");
    Put("b/Config/Same.json", "{}");
    std::string error;
    EXPECT_FALSE(BundlePacker::Pack({src(), out(), 1}, error));
    EXPECT_EQ(error, "asset path given twice: Config/Same");
}

}  // namespace
}  // namespace tools
