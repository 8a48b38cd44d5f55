/*
 * Checks how the bundle path list and the version list are parsed, using small texts written into
 * the cases. `Path` runs the path parser into a fresh `Parsed`, so cases share no parse results.
 * Skipped lines are checked twice over: by what is absent from the result and by the log lines
 * counted. A last case feeds both parsers damaged text and checks just the rules that hold for any
 * input.
 */
#include <random>

#include "engine/testing/EngineTest.h"
#include "framework/Log.h"
#include "resources/ABVersion.h"
#include "resources/RsLoadAB.h"

namespace {

using PathMap = std::unordered_map<std::string, std::string>;

class BundleListsTest : public engine::testing::EngineTest {
protected:
    // The cases look for log lines, so logging has to be on before any of them parses.
    void SetUp() override {
        EngineTest::SetUp();
        Log::SetEnable(true);
    }
    struct Parsed {
        PathMap pathToAB;
        std::vector<std::string> names;
    };
    static Parsed Path(const std::string& text) {
        Parsed p;
        // The last argument names the bundle that may be mapped to but is left out of `names`.
        RsLoadAB::ParseABPath(text, p.pathToAB, p.names, "first.ab");
        return p;
    }
};

TEST_F(BundleListsTest, ABPathSkipsTheHeaderAndTrimsFields) {
    auto p = Path(
        "Prefabs/UI/X,never\r\n"
        " Prefabs/UI/StarLoading/Canvas_Loading , loading \r\n"
        "Config/Hello,first.ab\r\n"
        "\r\n"  // holds "\r": not empty, but names nothing
        "Prefabs/A,battle,extra\r\n"
        "Prefabs/B,loading\r\n"
        "no comma here\r\n"
        "Prefabs/A,other\r\n"
        "Prefabs/C,battle\r\n");
    // The third field of "Prefabs/A,battle,extra" is ignored, and the later "Prefabs/A,other" does
    // not replace the first mapping.
    EXPECT_EQ(p.pathToAB, (PathMap{{"Prefabs/UI/StarLoading/Canvas_Loading", "loading"},
                                   {"Config/Hello", "first.ab"},
                                   {"Prefabs/A", "battle"},
                                   {"Prefabs/B", "loading"},
                                   {"Prefabs/C", "battle"}}));
    // Bundles are listed once, in order of first use: "loading" is used twice, and "first.ab" is
    // held back.
    EXPECT_EQ(p.names, (std::vector<std::string>{"loading", "battle"}));
    EXPECT_TRUE(Logged("ABPath.csv: line 4 skipped"));
    EXPECT_TRUE(Logged("ABPath.csv: line 8 skipped, Prefabs/A is listed already"));
    EXPECT_EQ(LinesWith("ABPath.csv: line").size(), 3u);
    EXPECT_TRUE(Path("").pathToAB.empty());
    EXPECT_TRUE(Path("AssetPath,BundleName").pathToAB.empty());
}

// A bundle name is joined to the bundle folder: a line whose name could leave it maps
// nothing and loads nothing.
TEST_F(BundleListsTest, ABPathSkipsLinesWhoseBundleNameLeavesTheBundleFolder) {
    // Covers parent steps at the start, middle and end, an absolute path, an empty segment, a "."
    // segment, a drive prefix and backslashes.
    const char* unsafe[] = {"../LocalData/AccountLocalData.bin", "/etc/passwd", "ui/../../x", "ui//x", "./ui",
                            "C:evil", "ui\\..\\x", "ui/.."};
    std::string text = "AssetPath,BundleName\n";
    int n = 0;
    for (const char* name : unsafe) text += "Prefabs/Bad" + std::to_string(n++) + "," + name + "\n";
    text += "Prefabs/Good,ui/common\n";
    auto p = Path(text);
    EXPECT_EQ(p.pathToAB, (PathMap{{"Prefabs/Good", "ui/common"}}));
    EXPECT_EQ(p.names, (std::vector<std::string>{"ui/common"}));
    for (const char* name : unsafe) EXPECT_TRUE(Logged(std::string("unsafe bundle name ") + name)) << name;
    EXPECT_EQ(LinesWith("ABPath.csv: line").size(), std::size(unsafe));
}

TEST_F(BundleListsTest, ResoucesNameIsTheTextAfterTheLastSeparator) {
    // Both slashes count as separators. Without a separator, or with nothing after the last one,
    // there is no name.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Prefabs/UI/StarLoading/Canvas_Loading", "Canvas_Loading"},
        {"Prefabs\\Canvas_Loading", "Canvas_Loading"},
        {"Prefabs\\UI/Canvas_Loading", "Canvas_Loading"},
        {"Canvas_Loading", std::nullopt},
        {"Prefabs/UI/", std::nullopt},
        {"", std::nullopt},
    };
    for (auto& [path, name] : cases) EXPECT_EQ(RsLoadAB::ResoucesName(path), name) << path;
}

TEST_F(BundleListsTest, VersionListKeepsNamesAndTrimsTheRest) {
    EXPECT_TRUE(ABVersion::ParseList("AbName,Version,MD5\r\n").empty());
    EXPECT_TRUE(ABVersion::ParseList("").empty());
    // The leading blank line is dropped before the header is taken, and a lone "\r" ends the first
    // row. The four skips are the short row, "1x", 4294967296 (2^32, too big for 32 bits) and the
    // second "first.ab".
    auto rows = ABVersion::ParseList(
        "\r\nAbName,Version,MD5\r\n"
        "first.ab, 3 , abc \r"
        " loading,-2,def\n\n"
        "short,1\n"
        "bad,1x,0\n"
        "big,4294967296,0\n"
        "first.ab,4,again\n"
        "first.ab.manifest,7,ghi,extra");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].AbName, "first.ab");
    EXPECT_EQ(rows[0].Version, 3);
    EXPECT_EQ(rows[0].MD5, "abc");
    EXPECT_EQ(rows[1].AbName, " loading");
    EXPECT_EQ(rows[1].Version, -2);
    EXPECT_EQ(rows[2].AbName, "first.ab.manifest");
    EXPECT_EQ(rows[2].MD5, "ghi");
    EXPECT_EQ(LinesWith("version list: line").size(), 4u);
}

// The lists come from the device or the update server: any text parses without harm.
TEST_F(BundleListsTest, ListsSurviveRandomAndTruncatedText) {
    const std::string sample =
        "AssetPath,BundleName\r\nPrefabs/A, battle\r\nPrefabs/B,first.ab\nAbName,1,md5\r\n,\n , \n\\,\\\n";
    // A fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    const std::string alphabet = ",\r\n \t\\/ab.\xff\0";
    for (int round = 0; round < 400; ++round) {
        // Cuts the sample anywhere from empty to whole, then inserts up to 39 characters, possibly
        // at the very end.
        std::string text = sample.substr(0, random() % (sample.size() + 1));
        for (int i = random() % 40; i > 0; --i) text.insert(random() % (text.size() + 1), 1, alphabet[random() % alphabet.size()]);
        auto p = Path(text);
        for (auto& [path, bundle] : p.pathToAB) {
            EXPECT_FALSE(path.empty());
            EXPECT_FALSE(bundle.empty());
        }
        for (auto& name : p.names) EXPECT_NE(name, "first.ab");
        for (auto& row : ABVersion::ParseList(text)) EXPECT_EQ(row.MD5, std::string(row.MD5.c_str()));
    }
}

}  // namespace
