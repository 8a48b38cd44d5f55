/*
 * Drives the bundle loader through install, on-request loads, background loads and unloads on
 * bundle files, then checks its records, callbacks, read counts and log lines. The fixture gives
 * each test a new loader; `Install` runs the loader's routine to its end and `LoadAll` does the
 * same for the background loads. Tests that need other files than the packaged ones call
 * `PersistentFolder` before `Install`, so the config already names that folder when the list is
 * read. Results that arrive later are awaited with `StepUntil`, which turns the main loop until a
 * condition holds.
 */
#include "resources/RsLoadAB.h"

#include <filesystem>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/SampleData.h"
#include "framework/FirstLoadHelp.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::AssetTestHooks;
using engine::Template;
using engine::testing::StepUntil;

constexpr const char* Loading = RsLoadAB::LOADING_AB_PATH;

class RsLoadABTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Several tests assert that a log line is absent; with logging off such a check could pass
        // without proving anything.
        Log::SetEnable(true);
        loader = std::make_shared<RsLoadAB>();
    }
    // Replaces the whole config object, so every other setting falls back to its default.
    void UsePersistent(bool on) {
        auto c = std::make_shared<NuvoFramework::FrameworkConfig>();
        c->UsePersistantPath = on;
        NuvoFramework::FrameworkConfig::SetInstance(c);
    }
    /// The persistent bundle folder, filled with the sample bundles and `extra` files.
    std::string PersistentFolder(const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        UsePersistent(true);
        const std::string folder = engine::Application::persistentDataPath() + "/ABPackages";
        fs::create_directories(folder);
        for (auto& f : fs::directory_iterator(engine::testing::SampleDataDir() + "/ABPackages"))
            fs::copy_file(f.path(), folder + "/" + f.path().filename().string(), fs::copy_options::overwrite_existing);
        // Written after the samples, so an extra of the same name wins: {"first.ab", "broken"}
        // replaces the good first bundle.
        for (auto& [name, text] : extra) FirstLoadHelp::SaveAsset2LocalFile(folder + "/" + name, engine::Bytes(text.begin(), text.end()));
        // The trailing slash lets a test build a file path as `folder + "gone"`, the same text
        // `LoadCount` is asked with.
        return folder + "/";
    }
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on with an
    // unfinished install.
    void Install() {
        auto h = GameDriver::Instance()->StartRoutine(loader->Install());
        ASSERT_TRUE(StepUntil([&] { return !engine::Routines::IsRunning(h); }));
        ASSERT_TRUE(loader->IsLoadFirstEnd());
    }
    // The end flag also comes when a listed bundle fails to load or the list is empty, so tests
    // with broken files can wait here too.
    void LoadAll() {
        loader->AfterInit();
        ASSERT_TRUE(StepUntil([&] { return loader->IsLoadAllEnd(); }));
    }
    // Both checks are needed: a failed load leaves a record without a bundle, and an unloaded name
    // may have no record at all.
    bool Alive(const std::string& name) const {
        auto* r = loader->FindRecord(name);
        return r && r->IsAlive();
    }
    std::shared_ptr<RsLoadAB> loader;
};

// The packaged sample data in bundle mode, as the game reads it.
TEST_F(RsLoadABTest, SampleBundlesLoadFromThePackagedFolder) {
    Install();
    EXPECT_EQ(loader->ABDircPath(), "ABPackages/");
    EXPECT_TRUE(Alive("first.ab"));
    // "first.ab" is missing from the list because install loads it itself; only the other names
    // are left for the background.
    EXPECT_EQ(loader->bundleNameList, (std::vector<std::string>{"battle", "loading"}));
    EXPECT_NE(loader->Load<engine::TextAsset>("Config/BundleInfo"), nullptr);

    LoadAll();
    EXPECT_TRUE(Alive("battle") && Alive("loading"));
    auto* canvas = loader->Load<Template>(Loading);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->root().children.size(), 3u);
    // Backslashes find the same entry as slashes, and the untyped load gives the same object, not
    // a second copy.
    EXPECT_EQ(loader->Load("Prefabs\\UI\\StarLoading\\Canvas_Loading"), canvas);
    EXPECT_EQ(loader->Load<engine::TextAsset>(Loading), nullptr);  // listed, but of another type
    EXPECT_EQ(loader->Load<Template>("Prefabs/UI/StarLoading/None"), nullptr);

    // Unlisted paths are the built-in resources.
    auto* builtIn = AssetTestHooks::Add("Prefabs/UI/Other", Template::FromJson("Other", "{}"));
    EXPECT_EQ(loader->Load<Template>("Prefabs\\UI\\Other"), builtIn);
    engine::Asset* got = nullptr;
    loader->LoadAsync<Template>("Prefabs/UI/Other", [&](Template* t) { got = t; });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got, builtIn);

    got = nullptr;
    loader->LoadAsync("Prefabs/Battle/Soldier/Soldier_Zombie", [&](engine::Asset* a) { got = a; });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->name(), "Soldier_Zombie");
    EXPECT_FALSE(Logged("加载错误"));
}

TEST_F(RsLoadABTest, LoadingScreenIsFoundInItsBundleBeforeTheListIsRead) {
    auto h = GameDriver::Instance()->StartRoutine(loader->Install());
    // Checked before the loop is stepped: the routine must still be suspended, or the load below
    // would not test the early mapping.
    ASSERT_TRUE(engine::Routines::IsRunning(h));  // waiting for ABPath.csv
    EXPECT_TRUE(loader->PathToAB().empty());
    auto* canvas = loader->Load<Template>(Loading);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(loader->PathToAB().at(Loading), "loading");
    ASSERT_TRUE(StepUntil([&] { return !engine::Routines::IsRunning(h); }));
    // The same pointer shows that reading the list afterwards neither replaced the mapping nor
    // loaded the bundle again.
    EXPECT_EQ(loader->Load<Template>(Loading), canvas);
}

TEST_F(RsLoadABTest, AsyncRequestsShareOneLoadAndASyncLoadFinishesIt) {
    const std::string folder = PersistentFolder();
    Install();
    std::vector<std::string> events;
    // Makes a callback that logs its name with "+" for a bundle or "-" for null, so "a+" means the
    // first request succeeded. It holds `events` by reference, so the vector must outlive every
    // pending callback.
    auto note = [&](const char* who) {
        return [&events, who](AssetBundle* b) { events.push_back(std::string(who) + (b ? "+" : "-")); };
    };
    loader->LoadABAsync("battle", note("a"));
    loader->LoadABAsync("battle", note("b"));
    // Usually the read is still running here; when the pool was quicker than the
    // routine's start, it has already called back. Either way one read serves all.

    // A synchronous load meanwhile waits for the running one: one read, one bundle.
    AssetBundle* bundle = loader->LoadAB("battle");
    ASSERT_NE(bundle, nullptr);
    // No loop step is needed here: `LoadAB` has called both waiting callbacks, in request order,
    // before it returns.
    EXPECT_EQ(events, (std::vector<std::string>{"a+", "b+"}));
    EXPECT_EQ(AssetTestHooks::LoadCount(folder + "battle"), 1);
    // Gives a late completion of the background read the chance to call back again; the count must
    // stay at 2.
    for (int i = 0; i < 5; ++i) engine::Loop::Step(1.0 / 30);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(loader->LoadAB("battle"), bundle);

    // Alive: the callback comes before the call returns.
    loader->LoadABAsync("battle", note("c"));
    EXPECT_EQ(events.back(), "c+");
    EXPECT_FALSE(Logged("still loading"));
    EXPECT_FALSE(Logged("already loaded"));
}

TEST_F(RsLoadABTest, FailedLoadsKeepTheRecordAndRetry) {
    // Two listed paths that fail differently: "gone" has no file, while "bad" exists but cannot be
    // opened as a bundle. The line "h" names no bundle and so adds no entry.
    const std::string folder = PersistentFolder({{"ABPath.csv", "h\nPrefabs/Gone,gone\nPrefabs/Bad,bad\n"},
                                                 {"bad", "not a bundle"}});
    fs::remove(folder + "first.ab");
    Install();
    // A missing first bundle leaves no record, unlike the failed request for "gone" below, which
    // keeps one marked as ended.
    EXPECT_EQ(loader->FindRecord("first.ab"), nullptr);

    EXPECT_EQ(loader->Load<Template>("Prefabs/Gone"), nullptr);
    EXPECT_TRUE(Logged("ABPackages/gone加载错误"));
    const ReBundle* record = loader->FindRecord("gone");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isEnd);
    EXPECT_FALSE(record->IsAlive());

    int calls = 0;
    // A non-null marker that is never dereferenced; it shows that the callback really delivered
    // null instead of leaving the variable untouched.
    engine::Asset* got = reinterpret_cast<engine::Asset*>(1);
    loader->LoadAsync("Prefabs/Gone", [&](engine::Asset* a) { got = a, ++calls; });
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(Logged("gone is Null!"));
    // One attempt from the synchronous load and one from the asynchronous one: an ended record
    // without a bundle does not block a retry.
    EXPECT_EQ(AssetTestHooks::LoadCount(folder + "gone"), 2);  // tried again

    LoadAll();
    EXPECT_TRUE(Logged("加载错误:bad"));
    EXPECT_FALSE(Alive("bad"));

    // The file arrives later: the next request loads it.
    const std::string json = R"({"name": "Gone"})";
    // The entry carries the ".json" ending, while the list and the request use the path without
    // it.
    FirstLoadHelp::SaveAsset2LocalFile(
        folder + "gone", engine::BundleArchive::Write("gone", {{"Prefabs/Gone.json", engine::Bytes(json.begin(), json.end())}}));
    auto* gone = loader->Load<Template>("Prefabs/Gone");
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->root().name, "Gone");
    EXPECT_TRUE(Alive("gone"));
}

TEST_F(RsLoadABTest, BrokenFirstBundleAndMissingListsStillEnd) {
    const std::string folder = PersistentFolder({{"first.ab", "broken"}});
    // Has to follow `PersistentFolder`, which copies the sample list in.
    fs::remove(folder + "ABPath.csv");
    Install();
    EXPECT_TRUE(Logged("first.ab加载错误"));
    EXPECT_TRUE(loader->bundleNameList.empty());
    LoadAll();
    EXPECT_EQ(loader->Load<Template>(Loading), nullptr);  // mapped before install only
}

TEST_F(RsLoadABTest, BackgroundCopyOfABundleLoadedOnRequestIsDropped) {
    PersistentFolder();
    Install();
    loader->AfterInit();
    // Requested right after the background loading starts and before the loop is stepped, so both
    // want the same bundle.
    AssetBundle* battle = loader->LoadAB("battle");
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(StepUntil([&] { return loader->IsLoadAllEnd(); }));
    // An unchanged pointer means the background pass did not swap the bundle under a caller that
    // already holds it.
    EXPECT_EQ(loader->LoadAB("battle"), battle);
    EXPECT_TRUE(Alive("loading"));
    EXPECT_FALSE(Logged("加载错误"));
    EXPECT_FALSE(Logged("already loaded"));
}

TEST_F(RsLoadABTest, UnloadsFreeBundlesAndRecycleRecords) {
    Install();
    LoadAll();
    auto* canvas = loader->Load<Template>(Loading);
    ASSERT_NE(canvas, nullptr);
    // Holds its own reference, so the template can outlive the bundle it came from.
    engine::Ref<Template> kept(canvas);

    loader->UnloadAsset();
    EXPECT_FALSE(Alive("loading"));
    EXPECT_TRUE(kept);  // objects already taken stay
    EXPECT_NE(loader->Load<Template>(Loading), nullptr);  // the record reloads
    EXPECT_TRUE(Alive("loading"));

    loader->UnloadAb("loading", true);
    EXPECT_EQ(loader->FindRecord("loading"), nullptr);
    // The record left the name lookup but was kept for reuse, hence one entry in the recovery
    // list.
    EXPECT_EQ(loader->RecoveryCount(), 1u);
    // An unknown name must be ignored. Had it recycled a record as well, the count below would go
    // from 2 to 1 instead of from 1 to 0.
    loader->UnloadAb("none", true);
    bool called = false;
    loader->LoadABAsync("loading", [&](AssetBundle* b) { called = b != nullptr; });
    // Checked before stepping: the spare record is taken during the call itself, not when the load
    // ends.
    EXPECT_EQ(loader->RecoveryCount(), 0u);
    ASSERT_TRUE(StepUntil([&] { return called; }));
}

}  // namespace
