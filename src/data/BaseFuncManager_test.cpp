/*
 * Tests how a manager's record is loaded, saved and recovered, with real files and a small test
 * record. A test first sets up record files, the cloud copy or the review flag, then calls Load,
 * which plays the registry's part, and compares the record, the files and the log. Every Load
 * replaces the manager's record, so the tests fetch the pointer again after it.
 */
#include "data/BaseFuncManager.h"
#include "data/RecordTestKit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

// One string and one int-keyed map: the owner tells which source a record came from, and the map
// shows how keys are written.
struct TestBagLocalData : LocalDataRecord<TestBagLocalData> {
    using Self = TestBagLocalData;
    std::string owner;
    OrderedMap<int, long long> item;
    HD_JSON_FIELDS(HD_JSON_FIELD(owner), HD_JSON_FIELD(item))
};

class TestBagManager : public RecordOnlyManager<TestBagManager, TestBagLocalData> {};

namespace {

using engine::File;
namespace fs = std::filesystem;

class BaseFuncManagerTest : public engine::testing::EngineTest {
protected:
    std::string RecordPath() const {
        return engine::Application::persistentDataPath() + "/LocalData/TestBagLocalData.bin";
    }
    std::string RootPath() const { return engine::Application::streamingAssetsPath() + "/LocalData/TestBagLocalData.bin"; }
    static void Put(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        File::WriteAllBytes(path, engine::Bytes(text.begin(), text.end()));
    }
    static std::string Read(const std::string& path) { return File::ReadAllText(path).value_or("<none>"); }
    // The name goes into the JSON unescaped, so it must hold no quote or backslash.
    static std::string Owner(const std::string& owner) { return R"({"owner":")" + owner + R"("})"; }
    static void SetCloud(const std::string& owner) {
        // The cloud copy maps a record's type name to that record's JSON text, so the JSON is
        // nested as a string.
        LocalAndCloudMgr::CloudDictionary cloud;
        cloud.Set("TestBagLocalData", Owner(owner));
        LocalAndCloudMgr::Instance().AllToLocal(data::JsonMapper::ToJson(cloud));
    }

    /// What the registry does: the load actions on a worker, the data-root reads after.
    TestBagLocalData* Load() {
        auto& registry = DataManager::Instance();
        // LoadRegister appends to these lists on every call; without the clearing, a second Load
        // would repeat the first one's work.
        registry.LoadActionList.clear();
        registry.WebLoadDataPathList.clear();
        registry.LoadOneDataEndStr.Clear();
        TestBagManager::Instance().LoadRegister();
        std::thread worker([&] {
            for (auto& action : registry.LoadActionList) action();
        });
        // Joined before the data-root reads, so the worker has finished with the record when the
        // main thread goes on.
        worker.join();
        // A path is queued here only when there is no local file. A missing data-root file reaches
        // OnLoadEnd as no content, which gives a fresh record unless the cloud has a copy.
        for (const auto& relative : registry.WebLoadDataPathList)
            registry.LoadOneDataEndStr(relative, File::ReadAllText(engine::Application::streamingAssetsPath() + "/" + relative));
        return TestBagManager::Instance().LocalData();
    }
    int saves = 0;
    void CountSaves() {
        LocalDataHandle::onSaveData().Add([this] { ++saves; });
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
    }
    void TearDown() override {
        // An injected fault that a test did not use up must not reach the next test.
        File::ResetFaults();
        EngineTest::TearDown();
    }
};

TEST_F(BaseFuncManagerTest, RecordFileIsBase64OfTheEncryptedJson) {
    CountSaves();
    auto* bag = Load();
    ASSERT_TRUE(bag);
    bag->owner = "金";
    bag->item.Set(100, 500);
    bag->SaveFlag();
    bag->SaveImmit();
    // The non-ASCII owner is written as an escape, and the int key 100 becomes the string "100".
    const std::string json = R"({"owner":"\u91D1","item":{"100":500}})";
    const std::string stored = Read(RecordPath());
    EXPECT_EQ(stored, Formula::EncryptDES(json));
    EXPECT_EQ(Formula::DecryptDES(stored), json);
    EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(LocalAndCloudMgr::Instance().CloudItemText("TestBagLocalData"), json);

    auto* again = Load();
    // The new record is built before the old one is let go, so the addresses differ. From here on,
    // bag is only compared, not read.
    ASSERT_NE(again, bag);
    EXPECT_EQ(again->owner, "金");
    EXPECT_EQ(*again->item.TryGet(100), 500);
}

TEST_F(BaseFuncManagerTest, OnlyAMarkedRecordIsWrittenAndOnce) {
    CountSaves();
    auto* bag = Load();
    // Nothing is marked yet, so no file appears even though none exists.
    bag->SaveImmit();
    EXPECT_FALSE(File::Exists(RecordPath()));
    bag->SaveFlag();
    bag->SaveFlag();
    bag->SaveImmit();
    // The first SaveImmit cleared the mark, so two marks and two saves make one write.
    bag->SaveImmit();
    EXPECT_EQ(saves, 1);

    // Under review: the mark is cleared, nothing is written, the cloud copy stays.
    ZarnetConfig::Instance().isReviewVersion = true;
    const std::string cloud = LocalAndCloudMgr::Instance().AllToCloud();
    // With the file gone, a write made under review would show up as a new file.
    fs::remove(RecordPath());
    bag->owner = "review";
    bag->SaveFlag();
    bag->SaveImmit();
    ZarnetConfig::Instance().isReviewVersion = false;
    // Review is off again and still nothing is written, which shows that the review pass dropped
    // the mark instead of keeping it for later.
    bag->SaveImmit();
    EXPECT_FALSE(File::Exists(RecordPath()));
    EXPECT_EQ(LocalAndCloudMgr::Instance().AllToCloud(), cloud);
    EXPECT_EQ(saves, 1);
}

TEST_F(BaseFuncManagerTest, FailedWriteStaysMarkedAndIsRetriedLoggingOnce) {
    CountSaves();
    auto* bag = Load();
    bag->owner = "old";
    bag->SaveFlag();
    bag->SaveImmit();
    bag->owner = "new";
    bag->SaveFlag();
    // Each fault spoils one pass. The old file must survive both, and the record must stay marked,
    // because no further SaveFlag is called before the pass that succeeds.
    for (auto fault : {engine::FileFault::Rename, engine::FileFault::Write}) {
        File::InjectFault(fault);
        bag->SaveImmit();
        EXPECT_EQ(Formula::DecryptDES(Read(RecordPath())), R"({"owner":"old","item":{}})");
    }
    // Two passes failed, but the rename failure is logged once.
    EXPECT_EQ(LinesWith("SaveText: Rename File Failed.").size(), 1u);
    EXPECT_TRUE(Logged("<color=green>SaveText: Rename File Failed."));
    EXPECT_EQ(saves, 1);
    bag->SaveImmit();  // the next pass succeeds
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Load()->owner, "new");
    // A record read from its own file arrives unmarked, so saving it writes nothing.
    Load()->SaveImmit();
    EXPECT_EQ(saves, 2);
}

struct SourceCase {
    const char* what;
    bool localFile;
    bool review;
    bool cloud;
    bool dataRoot;
    const char* owner;  // "" for a fresh record
};

TEST_F(BaseFuncManagerTest, RecordComesFromTheFirstSourcePresent) {
    // Each source stores its own name as the owner, so the owner shows which one won. In the first
    // case the cloud copy exists but is not asked outside review; in the fourth it is taken ahead
    // of the data root.
    const SourceCase cases[] = {
        {"local file outside review", true, false, true, true, "local"},
        {"local file under review with a cloud copy", true, true, true, true, "cloud"},
        {"local file under review without a cloud copy", true, true, false, true, "local"},
        {"no local file, cloud copy", false, false, true, true, "cloud"},
        {"no local file, no cloud copy", false, false, false, true, "root"},
        {"nothing anywhere", false, true, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three sources are wiped for each case; a local file left by the third case, for
        // example, would win in the fourth.
        fs::remove_all(engine::Application::persistentDataPath());
        fs::remove_all(engine::Application::streamingAssetsPath());
        LocalAndCloudMgr::Instance().AllToLocal("{}");
        if (c.localFile) Put(RecordPath(), Formula::EncryptDES(Owner("local")));
        if (c.dataRoot) Put(RootPath(), Formula::EncryptDES(Owner("root")));
        if (c.cloud) SetCloud("cloud");
        ZarnetConfig::Instance().isReviewVersion = c.review;
        auto* bag = Load();
        ASSERT_TRUE(bag);
        EXPECT_EQ(bag->owner, c.owner);
    }
}

TEST_F(BaseFuncManagerTest, SwitchToCloudDataIgnoresTheLocalFile) {
    Put(RecordPath(), Owner("local"));  // plain JSON loads too
    EXPECT_EQ(Load()->owner, "local");
    auto& manager = TestBagManager::Instance();
    manager.SwitchToCloudData();
    // With no cloud copy the switch gives a fresh record; it does not keep "local".
    EXPECT_EQ(manager.LocalData()->owner, "");
    SetCloud("cloud");
    manager.SwitchToCloudData();
    // Read through the manager again, since each switch replaces the record.
    EXPECT_EQ(manager.LocalData()->owner, "cloud");
    EXPECT_EQ(manager.GetData(), manager.LocalData());
}

TEST_F(BaseFuncManagerTest, LeftoversAndEmptyFilesLoad) {
    Put(RecordPath(), "");
    Put(RecordPath() + ".origin", Owner("half-written"));
    auto* bag = Load();
    // The record file exists, though empty, so the ".origin" beside it is not read in its place.
    EXPECT_EQ(bag->owner, "");
    bag->owner = "next";
    bag->SaveFlag();
    bag->SaveImmit();
    EXPECT_FALSE(File::Exists(RecordPath() + ".origin"));
    EXPECT_EQ(Load()->owner, "next");

    // A save cut short before its first rename left only the finished ".origin".
    fs::remove(RecordPath());
    Put(RecordPath() + ".origin", Formula::EncryptDES(Owner("recovered")));
    EXPECT_EQ(Load()->owner, "recovered");
}

TEST_F(BaseFuncManagerTest, UnreadableFileIsMovedAsideAndLoadingGoesOn) {
    // Three ways to fail: text that is no JSON, a number where the owner needs a string, and a
    // null as a map value.
    const std::string bad[] = {"not json at all", Formula::EncryptDES(R"({"owner":5})"), R"({"item":{"1":null}})"};
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        Put(RecordPath(), text);
        EXPECT_EQ(Load()->owner, "");
        EXPECT_FALSE(File::Exists(RecordPath()));
        EXPECT_EQ(Read(RecordPath() + ".bad"), text);  // the latest only
        EXPECT_TRUE(Logged("LoadData: the record file " + RecordPath() + " is unreadable"));
    }
    Put(RecordPath(), "{");
    SetCloud("cloud");
    // Outside review a local file normally wins; the cloud copy is used here because the failed
    // load falls back to it before a fresh record.
    EXPECT_EQ(Load()->owner, "cloud");

    // A data-root file of the wrong shape is reported and gives a fresh record.
    fs::remove(RecordPath());
    // OnLoadEnd prefers a cloud copy, so it must go for the data-root file to be read at all.
    LocalAndCloudMgr::Instance().AllToLocal("{}");
    Put(RootPath(), "[1]");
    EXPECT_EQ(Load()->owner, "");
    EXPECT_TRUE(Logged("LoadData: LocalData/TestBagLocalData.bin is unreadable"));
}

// An empty record file once read as "no record": the fresh record then went up over the
// player's cloud save.
TEST_F(BaseFuncManagerTest, RecordFileWithNoRecordIsSetAsideAndTheCloudCopyComesBack) {
    const std::string coins = R"({"owner":"me","item":{"1":5000}})";
    for (const std::string& text :
         std::vector<std::string>{"", " \r\n", "null", Formula::EncryptDES(""), Formula::EncryptDES("null")}) {
        // The quotes make an empty or blank text visible in a failure message.
        SCOPED_TRACE("'" + text + "'");
        LocalAndCloudMgr::CloudDictionary cloud;
        cloud.Set("TestBagLocalData", coins);
        LocalAndCloudMgr::Instance().AllToLocal(data::JsonMapper::ToJson(cloud));
        Put(RecordPath(), text);
        auto* bag = Load();
        EXPECT_EQ(bag->owner, "me");
        EXPECT_EQ(*bag->item.TryGet(1), 5000);
        EXPECT_EQ(Read(RecordPath() + ".bad"), text);
        EXPECT_TRUE(Logged("LoadData: the record file " + RecordPath() + " is unreadable (it holds no record)"));
        // The test never calls SaveFlag, yet the file is written: a record recovered this way
        // arrives marked.
        bag->SaveImmit();
        EXPECT_EQ(Formula::DecryptDES(Read(RecordPath())), coins);
        EXPECT_EQ(LocalAndCloudMgr::Instance().CloudItemText("TestBagLocalData"), coins);
    }
}

TEST_F(BaseFuncManagerTest, ThreadsMeetingAtFirstAccessGetOneManager) {
    TestBagManager* seen[2] = {};
    std::thread a([&] { seen[0] = &TestBagManager::Instance(); });
    std::thread b([&] { seen[1] = &TestBagManager::Instance(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    // First access makes the manager but not its record, which stays null until a load.
    EXPECT_EQ(TestBagManager::Instance().LocalData(), nullptr);
}

TEST_F(BaseFuncManagerTest, LoadDataAndLoadConfigReadWithoutTheRegistry) {
    EXPECT_EQ(LocalDataHandle::LoadData<TestBagLocalData>()->owner, "");
    Put(RootPath(), Owner("packaged"));
    // The sources are added from weakest to strongest: fresh, then data root, then local file.
    EXPECT_EQ(LocalDataHandle::LoadData<TestBagLocalData>()->owner, "packaged");
    Put(RecordPath(), Formula::EncryptDES(Owner("local")));
    EXPECT_EQ(LocalDataHandle::LoadData<TestBagLocalData>()->owner, "local");

    // Still fresh although both record files exist, because LoadConfig reads from ConfigData
    // instead.
    EXPECT_EQ(LocalDataHandle::LoadConfig<TestBagLocalData>()->owner, "");
    Put(engine::Application::streamingAssetsPath() + "/ConfigData/TestBagLocalData.bin", Owner("config"));
    EXPECT_EQ(LocalDataHandle::LoadConfig<TestBagLocalData>()->owner, "config");
}

}  // namespace
}  // namespace NuvoFramework::Persistent
