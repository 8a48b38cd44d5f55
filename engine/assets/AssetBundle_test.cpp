/*
 * Tests bundle loading, lookup, unloading and failure against a small bundle built in memory. The
 * fixture puts the thread pool in manual mode, so a file read happens only when a test drains the
 * pool, and its completion only when the loop then steps. That makes the state between the two
 * observable.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Loop.h"
#include "engine/platform/ThreadPool.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Two entries share the stem Canvas_Loading, the template first, so that index order and type
// filtering can be told apart. Config/Broken.json is a valid entry whose content is not valid
// JSON.
std::vector<std::uint8_t> Sample(const std::string& name = "loading") {
    return BundleArchive::Write(name, {{"Prefabs/UI/StarLoading/Canvas_Loading.json", Bytes(R"({"name": "Root"})")},
                                       {"Prefabs/UI/StarLoading/Canvas_Loading.txt", Bytes("same stem")},
                                       {"Config/Broken.json", Bytes("{")},
                                       {"Config/Notes.txt", Bytes("notes")}});
}

class AssetBundleTest : public testing::EngineTest {
protected:
    // File reads run when the test says so, never racing the frames.
    void SetUp() override {
        EngineTest::SetUp();
        ThreadPool::SetMode(ThreadPool::Mode::Manual);
    }
    // Jobs a test left waiting are run before the pool goes back to threads and the base fixture
    // is torn down.
    void TearDown() override {
        ThreadPool::DrainPool();
        ThreadPool::SetMode(ThreadPool::Mode::Threaded);
        EngineTest::TearDown();
    }
    // The order matters: draining does the reads, which post their completions, and the step then
    // runs those.
    static void RunReads() {
        ThreadPool::DrainPool();
        Loop::Step(0.1);
    }
    std::string WriteFile(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        std::string path = tempDir + "/" + file;
        // The stream is a temporary, so the file is closed and complete by the end of this
        // statement.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }
};

// Pointer equality shows that each spelling of the name reaches the same object rather than a
// second decode.
TEST_F(AssetBundleTest, LoadsAssetsByPathOrShortNameOnceEach) {
    AssetBundle* b = AssetBundle::LoadFromMemory(Sample());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name(), "loading");

    auto* t = b->LoadAsset<Template>("Canvas_Loading");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "Canvas_Loading");
    EXPECT_EQ(b->LoadAsset<Template>("Prefabs/UI/StarLoading/Canvas_Loading"), t);
    EXPECT_EQ(b->LoadAsset<Template>("Prefabs\\UI\\StarLoading\\Canvas_Loading.json"), t);
    EXPECT_EQ(b->LoadAsset("Canvas_Loading"), t);  // the first entry in index order
    // The template matches this name first but has the wrong type, so the search goes on to the
    // .txt entry.
    EXPECT_EQ(b->LoadAsset<TextAsset>("Canvas_Loading")->text(), "same stem");
    EXPECT_EQ(b->LoadAsset<TextAsset>("Notes")->bytes(), Bytes("notes"));

    EXPECT_EQ(b->LoadAsset("Missing"), nullptr);
    // The entry is found, but its decode fails, so the answer is null as for a missing name, with
    // a log line from the template reader.
    EXPECT_EQ(b->LoadAsset("Broken"), nullptr);
    EXPECT_TRUE(Logged("Template Broken is not valid"));
    EXPECT_TRUE(b->Contains("Notes"));
    // Names come from the index alone, so the broken entry is counted too.
    EXPECT_EQ(b->GetAllAssetNames().size(), 4u);
}

// Runs once per flag value. The template's Ref must read null after Unload(true) and stay live
// after Unload(false), while the bundle's Ref reads null both times.
TEST_F(AssetBundleTest, UnloadWithObjectsDestroysThemWithoutKeepsThem) {
    for (bool all : {true, false}) {
        AssetBundle* b = AssetBundle::LoadFromMemory(Sample());
        ASSERT_NE(b, nullptr);
        Ref<AssetBundle> bundle(b);
        Ref<Template> t(b->LoadAsset<Template>("Canvas_Loading"));
        b->Unload(all);
        EXPECT_FALSE(bundle);
        EXPECT_EQ(static_cast<bool>(t), !all);
        EXPECT_EQ(b->LoadAsset("Notes"), nullptr);  // memory stays until the frame ends
        EXPECT_TRUE(Logged("the bundle was unloaded"));
        // The step ends the frame, after which b must not be used. The second round can load the
        // same name again because Unload gave it up.
        Loop::Step(0.1);
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
        if (t) {
            EXPECT_EQ(t->name(), "Canvas_Loading");
        }
    }
}

// The name that clashes is the one written in the bundle, so loading from memory and from a file
// collide alike. Unload frees it at once, with no frame step in between.
TEST_F(AssetBundleTest, SecondBundleOfTheSameNameFails) {
    AssetBundle* b = AssetBundle::LoadFromMemory(Sample());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(AssetBundle::LoadFromMemory(Sample()), nullptr);
    EXPECT_TRUE(Logged("a bundle named \"loading\" is already loaded"));
    std::string path = WriteFile("loading", Sample());
    EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr);
    b->Unload(false);
    EXPECT_NE(AssetBundle::LoadFromFile(path), nullptr);
}

// Covers a missing file, a truncated bundle, foreign text and an empty file; each must give null
// and a log line naming the path.
TEST_F(AssetBundleTest, BadFilesFailWithALogLine) {
    auto truncated = Sample();
    truncated.resize(truncated.size() / 2);
    struct Case {
        std::string path;
        const char* log;
    };
    const Case cases[] = {
        {tempDir + "/none", "the file cannot be read"},
        {WriteFile("half", truncated), "could not be loaded: "},
        {WriteFile("text", Bytes("not a bundle at all")), "not a bundle"},
        {WriteFile("empty", {}), "not a bundle"},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that a line logged by an earlier one cannot satisfy the checks.
        Console::ClearLines();
        EXPECT_EQ(AssetBundle::LoadFromFile(c.path), nullptr) << c.path;
        EXPECT_TRUE(Logged("AssetBundle " + c.path)) << c.path;
        EXPECT_TRUE(Logged(c.log)) << c.path;
    }
    std::string good = WriteFile("good", Sample());
    AssetTestHooks::SetFailing(good);
    EXPECT_EQ(AssetBundle::LoadFromFile(good), nullptr);
    AssetTestHooks::SetFailing(good, false);
    EXPECT_NE(AssetBundle::LoadFromFile(good), nullptr);
    // The load that was made to fail is counted as well as the one that worked.
    EXPECT_EQ(AssetTestHooks::LoadCount(good), 2);
}

// Follows one read through its stages: queued, blocking other loads of the same path, then
// completed.
TEST_F(AssetBundleTest, AsyncLoadsCompleteOnTheMainThreadAndBlockASecondLoad) {
    std::string path = WriteFile("loading", Sample());
    AssetBundle* got = nullptr;
    bool done = false, secondDone = false;
    AssetBundle::LoadFromFileAsync(path, [&](AssetBundle* b) {
        got = b;
        done = true;
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr);
    EXPECT_TRUE(Logged("it is still loading"));
    AssetBundle::LoadFromFileAsync(path, [&](AssetBundle* b) {
        EXPECT_EQ(b, nullptr);
        secondDone = true;
    });
    // This step delivers the posted refusal only. The first read still waits in the manual pool,
    // so done stays false.
    Loop::Step(0.1);
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(done);
    RunReads();
    ASSERT_TRUE(done);
    ASSERT_NE(got, nullptr);

    Asset* asset = nullptr;
    TextAsset* text = nullptr;
    // Both requests use the same short name; the untyped one gets the template and the typed one
    // the text asset. Neither callback runs before the step.
    got->LoadAssetAsync("Canvas_Loading", [&](Asset* a) { asset = a; });
    got->LoadAssetAsync<TextAsset>("Canvas_Loading", [&](TextAsset* a) { text = a; });
    EXPECT_EQ(asset, nullptr);
    Loop::Step(0.1);
    EXPECT_NE(dynamic_cast<Template*>(asset), nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "same stem");

    // A missing file also reports through the callback, with null, once the read has been run.
    bool missing = false;
    AssetBundle::LoadFromFileAsync(tempDir + "/none", [&](AssetBundle* b) { missing = b == nullptr; });
    RunReads();
    EXPECT_TRUE(missing);
    EXPECT_TRUE(Logged("the file cannot be read"));
}

// Overwrites a few random bytes per round and uses whatever still opens. The result of a round is
// not checked; getting through them all is the test.
TEST_F(AssetBundleTest, CorruptedBytesNeverCrash) {
    const auto good = Sample();
    // The fixed seed gives the same byte changes on every run, so a failing round can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        auto bytes = good;
        // Between 1 and 4 writes, since rng() % 4 gives 0 to 3. A write may happen to leave its
        // byte unchanged.
        int flips = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng());
        if (AssetBundle* b = AssetBundle::LoadFromMemory(bytes)) {
            for (const std::string& name : b->GetAllAssetNames()) b->LoadAsset(name);
            // Gives the name back, so later rounds and the final load are not refused as
            // duplicates.
            b->Unload(true);
        }
    }
    Console::ClearLines();
    EXPECT_NE(AssetBundle::LoadFromMemory(good), nullptr);
}

}  // namespace
}  // namespace engine
