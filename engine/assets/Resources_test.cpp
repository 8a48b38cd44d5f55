/*
 * Checks resource loading against real files written below a temporary folder: path and extension
 * rules, choice by asset type, reuse of loaded assets, deferred template parsing, async completion
 * and staged assets. A test writes its files, loads them by path without extension, then compares
 * pointers, contents, log lines or load counts. Async results arrive when the loop is stepped.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Builds a 16-bit mono PCM file, so the sample rate is half the byte rate. The odd-sized LIST
// chunk (3 bytes) is followed by one pad byte, because RIFF chunks start at even offsets; a reader
// that ignores the padding or expects the format chunk first would fail on it.
std::string Wav(std::uint32_t byteRate, std::uint32_t dataSize) {
    auto le = [](std::uint32_t v) {
        return std::string{char(v & 255), char(v >> 8 & 255), char(v >> 16 & 255), char(v >> 24 & 255)};
    };
    std::string fmt = std::string("\x01\x00\x01\x00", 4) + le(byteRate / 2) + le(byteRate) + std::string("\x02\x00\x10\x00", 4);
    return "RIFF" + le(36 + dataSize) + "WAVE" + "LIST" + le(3) + "abc" + std::string(1, '\0') + "fmt " + le(16) +
           fmt + "data" + le(dataSize) + std::string(dataSize, '\0');
}

class ResourcesTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The root is built from the base fixture's folder, so the base setup runs first.
        Resources::SetRoot(tempDir + "/Resources");
    }
    // Write a file before the first lookup in its folder: listings are cached until the root
    // changes, so a later file would not be seen there. Binary mode keeps zero bytes and line ends
    // as given.
    void Put(const std::string& rel, const std::string& content) {
        fs::path p = fs::path(tempDir) / "Resources" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
};

TEST_F(ResourcesTest, LoadsEachKindByPathWithoutExtension) {
    Put("Prefabs/UI/Panel.json", R"({"children": [{"name": "A"}]})");
    Put("Prefabs/UI/Panel.txt", "text beside");
    Put("ReviewSave.bytes", std::string("\x00\x01", 2));
    // 4000 data bytes at 8000 bytes per second last 0.5 s, the length expected below.
    Put("Audios/button.wav", Wav(8000, 4000));

    auto* t = Resources::Load<Template>("Prefabs/UI/Panel");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "Panel");
    // Backslashes are normalised before the lookup, so this reaches the same file and the same
    // cached object.
    EXPECT_EQ(Resources::Load<Template>("Prefabs\\UI\\Panel"), t);
    // Without a type the first file by path wins, and Panel.json sorts before Panel.txt.
    EXPECT_EQ(Resources::Load("Prefabs/UI/Panel"), t);  // files in name order
    EXPECT_EQ(Resources::Load<TextAsset>("Prefabs/UI/Panel")->text(), "text beside");
    EXPECT_EQ(Resources::Load<TextAsset>("ReviewSave")->bytes(), (std::vector<std::uint8_t>{0, 1}));
    auto* clip = Resources::Load<AudioClip>("Audios/button");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "button");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Loads are counted under the normalised path whatever type was asked for: two as Template,
    // one untyped and one as TextAsset make 4.
    EXPECT_EQ(AssetTestHooks::LoadCount("Prefabs/UI/Panel"), 4);
}

TEST_F(ResourcesTest, UnknownUnsafeAndBrokenPathsGiveNull) {
    Put("Bad.json", "{");
    Put("Noise.wav", "RIFF");
    Put("Unknown.xyz", "x");
    // This folder lies beside the resource root and its file does exist, so the null for
    // "../secret/Key" comes from the path check and not from a missing file.
    fs::create_directories(tempDir + "/secret");
    std::ofstream(tempDir + "/secret/Key.txt") << "k";
    for (const char* path : {"Missing", "Bad", "Noise", "Unknown", "../secret/Key", "/etc/hostname", "", "Prefabs/"})
        EXPECT_EQ(Resources::Load(path), nullptr) << path;
    EXPECT_TRUE(Logged("Template Bad is not valid"));
    EXPECT_TRUE(Logged("Audio clip"));
    EXPECT_EQ(Resources::Load<Template>("Unknown"), nullptr);
}

// A Template request probes one file name directly, while an untyped request lists the folder.
// Both routes must agree on links, folders and files of other kinds.
TEST_F(ResourcesTest, ATemplateIsItsJsonFileByTheSameRulesAsAListedFolder) {
    Put("Real/Panel.json", R"({"name": "Linked"})");
    fs::create_directories(tempDir + "/Resources/Links");
    fs::create_symlink(tempDir + "/Resources/Real/Panel.json", tempDir + "/Resources/Links/Panel.json");
    fs::create_directories(tempDir + "/Resources/Links/Folder.json");
    Put("Links/Other.txt", "not a template");

    Template* linked = Resources::Load<Template>("Links/Panel");
    ASSERT_NE(linked, nullptr);
    // The listing produces the same path string as the direct probe, so the file cache returns the
    // same object.
    EXPECT_EQ(Resources::Load("Links/Panel"), linked);
    // Folder.json has the right name but is a directory, and Other exists only as a .txt file, so
    // neither counts as a template.
    for (const char* path : {"Links/Folder", "Links/Other", "Links/Missing", "Links"})
        EXPECT_EQ(Resources::Load<Template>(path), nullptr) << path;
    // Candidate lists are cached per path and sole extension, so the empty list kept for Other as
    // a template does not hide its text file here.
    EXPECT_NE(Resources::Load<TextAsset>("Links/Other"), nullptr);
}

// While the scope object lives, loading gives a template without reading its content, so errors in
// the file surface at the first Instantiate and not at Load.
TEST_F(ResourcesTest, TemplatesLoadedWhileParsedAtFirstUseLivesParseAtTheirFirstInstance) {
    Put("Bad.json", "{");
    Put("Panel.json", R"({"children": [{"name": "A"}]})");
    Put("Broken.json", "{");
    Put("Gone.json", R"({"name": "Gone"})");
    Template *bad = nullptr, *panel = nullptr, *gone = nullptr;
    {
        const Template::ParsedAtFirstUse later;
        bad = Resources::Load<Template>("Bad");
        panel = Resources::Load<Template>("Panel");
        gone = Resources::Load<Template>("Gone");
    }
    ASSERT_NE(bad, nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(gone, nullptr);
    // Bad.json has been loaded but not parsed, hence no message yet.
    EXPECT_FALSE(Logged("is not valid"));
    // Read at the first use too: a file gone by then gives an invalid template.
    fs::remove(fs::path(tempDir) / "Resources/Gone.json");
    EXPECT_EQ(Instantiate(gone), nullptr);
    EXPECT_TRUE(Logged("Template Gone could not be read"));
    // Leaving the scope does not replace a template already cached.
    EXPECT_EQ(Resources::Load<Template>("Panel"), panel);
    SceneObject* made = Instantiate(panel);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->transform()->Find("A"), nullptr);
    EXPECT_EQ(Instantiate(bad), nullptr);
    EXPECT_TRUE(Logged("Template Bad is not valid"));
    // Afterwards a template is parsed as it loads again.
    EXPECT_EQ(Resources::Load<Template>("Broken"), nullptr);
    EXPECT_TRUE(Logged("Template Broken is not valid"));
}

// The file cache holds weak-style references: once the asset is destroyed its entry reads as
// empty, and the next load decodes the file again. The Ref still reports the old id, which makes
// the comparison possible.
TEST_F(ResourcesTest, DestroyedAssetLoadsAgainAsANewObject) {
    Put("Texts/Hello.txt", "hi");
    Ref<TextAsset> first(Resources::Load<TextAsset>("Texts/Hello"));
    Destroy(first.get());
    EXPECT_FALSE(first);
    auto* again = Resources::Load<TextAsset>("Texts/Hello");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), first.id());
}

// Hello.json sorts before Hello.txt, so the untyped load gets the template, while the TextAsset
// load rejects it and goes on to the text file.
TEST_F(ResourcesTest, AsyncLoadCompletesInALaterFrame) {
    Put("Texts/Hello.txt", "hi");
    Put("Texts/Hello.json", "{}");
    Asset* any = nullptr;
    TextAsset* text = nullptr;
    bool missingDone = false;
    Resources::LoadAsync("Texts/Hello", [&](Asset* a) { any = a; });
    Resources::LoadAsync<TextAsset>("Texts/Hello", [&](TextAsset* a) { text = a; });
    Resources::LoadAsync("Texts/None", [&](Asset* a) { missingDone = a == nullptr; });
    // The request is only queued so far; the callbacks write to these locals, which must therefore
    // outlive the step.
    EXPECT_EQ(any, nullptr);
    Loop::Step(0.1);
    EXPECT_NE(dynamic_cast<Template*>(any), nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hi");
    EXPECT_TRUE(missingDone);
}

// Staged assets are searched before files, so the staged template wins over Gesture.json. The
// failure switch is tested before both.
TEST_F(ResourcesTest, InMemoryAssetsAndFailureSwitch) {
    Put("Prefabs/Gesture.json", "{}");
    auto* staged = AssetTestHooks::Add("Prefabs/Gesture", Template::FromJson("Gesture", R"({"name": "Staged"})"));
    EXPECT_EQ(Resources::Load<Template>("Prefabs\\Gesture"), staged);
    AssetTestHooks::Add("Only/InMemory", std::make_unique<TextAsset>("InMemory", std::vector<std::uint8_t>{'x'}));
    EXPECT_EQ(Resources::Load<TextAsset>("Only/InMemory")->text(), "x");

    AssetTestHooks::SetFailing("Prefabs/Gesture");
    EXPECT_EQ(Resources::Load("Prefabs/Gesture"), nullptr);
    // Starts non-null so that the null checked later proves the callback ran.
    Asset* async = staged;
    Resources::LoadAsync("Prefabs/Gesture", [&](Asset* a) { async = a; });
    Loop::Step(0.1);
    EXPECT_EQ(async, nullptr);
    // Counting comes before the failure check, so the two failed loads count as well: 1 + 2 = 3.
    EXPECT_EQ(AssetTestHooks::LoadCount("Prefabs/Gesture"), 3);
}

TEST_F(ResourcesTest, DefaultRootIsTheResourcesFolderOfTheData) {
    // Undoes the root chosen in SetUp, since an empty root selects the default.
    Resources::SetRoot("");
    EXPECT_EQ(Resources::root(), Application::streamingAssetsPath() + "/Resources");
}

}  // namespace
}  // namespace engine
