/*
 * Drives the registry through loading, install, frames, quitting and restart, and checks the order
 * of the managers' steps and what reaches the disk. SetUp puts probes in the slots, apart from
 * two: the game's AccountManager stays, and FuseManager takes the ItemManager slot, so that two
 * records go through real files. The probes write their steps to a shared journal, which the tests
 * read with Steps and compare with ProbeNames. Start loads and installs but runs no frame after
 * that, so a test sees the first save pass only once it steps the loop itself.
 */
#include "data/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data/account/AccountManager.h"
#include "data/BaseFuncManager.h"
#include "data/RecordTestKit.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/persistence/RecordWriter.h"
#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

/// A member whose read fails with something other than a bad-JSON error: 1 blows.
struct Fuse {
    int value = 0;
};

}  // namespace NuvoFramework::Persistent

// Stores the fuse as a plain number, so the record's JSON reads {"fuse":2}. The specialisation has
// to stand before FuseLocalData, whose fields use it.
template <>
struct data::JsonCodec<NuvoFramework::Persistent::Fuse> {
    static constexpr JsonKind kind = JsonCodec<int>::kind;
    static void Write(JsonWriter& w, const NuvoFramework::Persistent::Fuse& f) { JsonCodec<int>::Write(w, f.value); }
    static void Read(const JsonValue& j, NuvoFramework::Persistent::Fuse& f) {
        JsonCodec<int>::Read(j, f.value);
        // Blows after the value was read, so loading fails on JSON that is well formed.
        if (f.value == 1) throw std::runtime_error("the fuse blew");
    }
};

namespace NuvoFramework::Persistent {

struct FuseLocalData : LocalDataRecord<FuseLocalData> {
    using Self = FuseLocalData;
    Fuse fuse;
    HD_JSON_FIELDS(HD_JSON_FIELD(fuse))
};

class FuseManager : public RecordOnlyManager<FuseManager, FuseLocalData> {};

namespace {

namespace fs = std::filesystem;

/// A record that counts its saves instead of writing a file.
struct ProbeLocalData : LocalDataRecord<ProbeLocalData> {
    using Self = ProbeLocalData;
    HD_JSON_FIELDS()
    void SaveFlag() override { flagged = true; }
    // A save counts only when marked, and clears the mark, so a pass over an unchanged record
    // leaves the count alone.
    void SaveImmit() override {
        if (flagged) ++saves;
        flagged = false;
    }
    // Done at once and without the writers, so counts can be checked with no wait, even during a
    // first start's hold.
    void SaveQueued() override { SaveImmit(); }
    bool flagged = false;
    int saves = 0;
};

/// Stands in a registry slot: writes each life-cycle step to the journal.
class SlotProbe : public IFuncDataManager {
public:
    // The journal is kept by pointer and must outlive the probe; the fixture declares it before
    // probes, so it is destroyed after them.
    SlotProbe(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(&journal) {}
    void Install() override { Note("Install"); }
    void Uninstall() override { Note("Uninstall"); }
    void FirstIniteData() override { Note("FirstIniteData"); }
    void UpVersion() override {
        // The account manager must still hold the old version when the others upgrade.
        Note("UpVersion");
        // An upgrade that comes too late adds a second line, which also spoils the list Steps
        // gives for UpVersion.
        if (AccountManager::Instance().LocalData()->lastVersion == ProjectStreamConfig::projectStreamData().UpdateResouseVersion)
            Note("UpVersion after the account");
    }
    void LoadRegister() override {
        record = nullptr;
        // Slots register in order, so the list holds only the missing files of earlier slots at
        // this point.
        webPathsSeen = DataManager::Instance().WebLoadDataPathList.size();
        DataManager::Instance().LoadActionList.push_back([this] { record = std::make_shared<ProbeLocalData>(); });
    }
    LocalDataBase* GetData() override { return record.get(); }
    void SwitchToCloudData() override { record = std::make_shared<ProbeLocalData>(); }

    std::shared_ptr<ProbeLocalData> record;
    /// How many records before this one had no local file.
    std::size_t webPathsSeen = 0;

private:
    void Note(const std::string& step) { _journal->push_back(step + " " + _name); }
    std::string _name;
    std::vector<std::string>* _journal;
};

class DataManagerTest : public engine::testing::EngineTest {
protected:
    static constexpr const char* FuseSlot = "ItemManager";

    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
        UseBuildVersion("2.0");
        // Probes are made for the account and fuse slots too, so an index into probes is the slot
        // number; those two are never registered and keep a null record.
        for (std::size_t slot = 0; slot < DataManager::LocalDataManagerCount; ++slot)
            probes.push_back(std::make_unique<SlotProbe>(std::string(DataManager::LocalDataManagerNames[slot]), journal));
        probes.push_back(std::make_unique<SlotProbe>(std::string(DataManager::FuncDataManagerName), journal));
        for (std::size_t slot = 0; slot < probes.size(); ++slot) {
            const std::string name = slot < DataManager::LocalDataManagerCount
                                         ? std::string(DataManager::LocalDataManagerNames[slot])
                                         : std::string(DataManager::FuncDataManagerName);
            SlotProbe* probe = probes[slot].get();
            if (name == "AccountManager") continue;  // the game's own
            else if (name == FuseSlot) DataManager::RegistSlot(name, [] () -> IFuncDataManager& { return FuseManager::Instance(); });
            else DataManager::RegistSlot(name, [probe] () -> IFuncDataManager& { return *probe; });
        }
    }
    // Writes a packaged config and loads it through the game's routine, then steps frames until
    // the version shows. It needs the streaming path set before it.
    void UseBuildVersion(const std::string& version) {
        const std::string text = "UpdateResouseVersion:" + version;
        const std::string full = tempDir + "/packaged/" + ProjectStreamConfig::FilePath;
        fs::create_directories(fs::path(full).parent_path());
        engine::File::WriteAllBytes(full, engine::Bytes(text.begin(), text.end()));
        GameDriver::Instance()->StartRoutine(ProjectStreamConfig::LoadProjectStreamConfig());
        ASSERT_TRUE(engine::testing::StepUntil(
            [&] { return ProjectStreamConfig::projectStreamData().UpdateResouseVersion == version; }));
    }
    // Writes the text as it stands: tests pass plain JSON as well as encrypted text.
    static void PutRecord(const std::string& name, const std::string& json) {
        const std::string full = LocalDataHandle::RecordFullPath(name);
        fs::create_directories(fs::path(full).parent_path());
        engine::File::WriteAllBytes(full, engine::Bytes(json.begin(), json.end()));
    }
    void Load() {
        GameDriver::Instance()->StartRoutine(DataManager::Instance().LoadData());
        ASSERT_TRUE(engine::testing::StepUntil([] { return DataManager::Instance().IsLoadEnd; }));
    }
    void Start() {
        Load();
        DataManager::Instance().Install();
    }
    // Matches the step and its space at the start of the line, so Install does not pick up
    // Uninstall; "Install BankManager" gives "BankManager".
    std::vector<std::string> Steps(const std::string& step) const {
        std::vector<std::string> names;
        for (const auto& line : journal)
            if (line.rfind(step + " ", 0) == 0) names.push_back(line.substr(step.size() + 1));
        return names;
    }
    /// The probe names in slot order, the account and the fuse slot left out.
    static std::vector<std::string> ProbeNames(bool withFunc) {
        std::vector<std::string> names;
        for (auto name : DataManager::LocalDataManagerNames)
            if (name != "AccountManager" && name != FuseSlot) names.emplace_back(name);
        if (withFunc) names.emplace_back(DataManager::FuncDataManagerName);
        return names;
    }
    AccountLocalData& Account() { return *AccountManager::Instance().LocalData(); }

    std::vector<std::string> journal;
    std::vector<std::unique_ptr<SlotProbe>> probes;
};

TEST_F(DataManagerTest, FirstRunInitialisesEveryManagerOnceInSlotOrderAndWritesEveryChangedRecord) {
    const std::int64_t before = TimeTools::GetTimeStamp();
    Start();
    EXPECT_EQ(Steps("FirstIniteData"), ProbeNames(true));
    EXPECT_EQ(Steps("Install"), ProbeNames(true));
    EXPECT_GE(Account().CreateAccountTime, before);
    EXPECT_LE(Account().CreateAccountTime, TimeTools::GetTimeStamp());
    EXPECT_EQ(Account().lastVersion, "2.0");
    for (const auto& probe : probes) {
        // Null for the probes of the account and fuse slots, which were never loaded.
        if (probe->record) {
            // The one save comes from Install: the first run marks the records and queues them,
            // and no frame has run yet.
            EXPECT_EQ(probe->record->saves, 1);
        }
    }
    // The records are still held here, as no save pass has run; the wait also sees them to the
    // disk.
    LocalDataHandle::WaitForWrites();
    EXPECT_TRUE(fs::exists(LocalDataHandle::RecordFullPath("AccountLocalData")));
    // Still fresh, which is what its missing file loads as.
    EXPECT_FALSE(fs::exists(LocalDataHandle::RecordFullPath("FuseLocalData")));
    EXPECT_TRUE(DataManager::Instance().IsInstall);
    EXPECT_FALSE(Logged("no manager registered"));
    // The account and the fuse record had no file yet.
    EXPECT_EQ(probes[DataManager::LocalDataManagerCount - 1]->webPathsSeen, 2u);
}

TEST_F(DataManagerTest, RestartKeepsTheManagersReloadsTheRecordsAndSubscribesTheSavePassOnce) {
    Start();
    const std::int64_t created = Account().CreateAccountTime;
    const std::string account = Account().ToJson(), fuse = FuseManager::Instance().LocalData()->ToJson();
    const auto slots = DataManager::Instance().m_LocalDataManagerArry;
    // Kept only to compare addresses: the reload makes a new record object, so this must not be
    // followed after the restart.
    const LocalDataBase* firstAccount = &Account();
    int destroyed = 0;
    DataManager::Instance().DestroyPayerData.Add([&destroyed] { ++destroyed; });
    journal.clear();

    DataManager::Instance().Uninstall();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(DataManager::Instance().DestroyPayerData.Count(), 0u);
    EXPECT_EQ(Steps("Uninstall"), ProbeNames(true));
    // Uninstall let the held account record go and LoadData waits for its write, so the file is
    // there with a creation time and the first run is not repeated.
    Start();
    EXPECT_TRUE(Steps("FirstIniteData").empty());
    EXPECT_EQ(DataManager::Instance().m_LocalDataManagerArry, slots);
    EXPECT_NE(&Account(), firstAccount);
    EXPECT_EQ(Account().CreateAccountTime, created);
    EXPECT_EQ(Account().ToJson(), account);
    EXPECT_EQ(FuseManager::Instance().LocalData()->ToJson(), fuse);
    // The save pass and the account's timers, each once.
    EXPECT_EQ(GameDriver::Instance()->UpdateEventHandler.Count(), 2u);
    // The account's file was written by the first start; the fresh fuse record has none.
    EXPECT_EQ(probes[DataManager::LocalDataManagerCount - 1]->webPathsSeen, 1u);

    // The second load gave this probe a fresh record, so its count starts at 0. One pass clears
    // the mark, so a doubled subscription would still give 1; the handler count above is what
    // rules that out.
    probes[1]->record->SaveFlag();
    engine::Loop::Step(1.0 / 30);
    EXPECT_EQ(probes[1]->record->saves, 1);
}

// A record gets a file only once it differs from what it loaded as without one (its
// fresh values, or a packaged copy in the data root): until then the next start loads it
// the same way. Once it has a file, the file follows it.
TEST_F(DataManagerTest, ARecordGetsAFileOnlyOnceItDiffersFromWhatItLoadedAsWithoutOne) {
    struct Case {
        const char* what;
        int packaged;  // -1: no packaged copy
        std::vector<int> set;
        bool file;
    };
    // In the third case the file made by 2 has to follow the record back to 0. In the last, a
    // record at 0 without a file would load as the packaged 5 again, so it needs one.
    const Case cases[] = {
        {"fresh, left alone", -1, {}, false},
        {"fresh, changed", -1, {2}, true},
        {"fresh, changed and changed back", -1, {2, 0}, true},
        {"packaged, left alone", 5, {}, false},
        {"packaged, set to the fresh values", 5, {0}, true},
    };
    const std::string fuseFile = LocalDataHandle::RecordFullPath("FuseLocalData");
    const std::string packaged = tempDir + "/packaged/" + LocalDataHandle::RecordRelativePath("FuseLocalData");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the record folder so that a file from the round before cannot decide the
        // outcome.
        fs::remove_all(fs::path(fuseFile).parent_path());
        fs::remove(packaged);
        // Nor a cloud copy, which a missing file would load as as well.
        LocalAndCloudMgr::Instance().AllToLocal("{}");
        if (c.packaged >= 0) {
            fs::create_directories(fs::path(packaged).parent_path());
            const std::string text = R"({"fuse":)" + std::to_string(c.packaged) + "}";
            engine::File::WriteAllBytes(packaged, engine::Bytes(text.begin(), text.end()));
        }
        Start();
        int value = c.packaged >= 0 ? c.packaged : 0;
        EXPECT_EQ(FuseManager::Instance().LocalData()->fuse.value, value);
        for (int v : c.set) {
            FuseManager::Instance().LocalData()->fuse.value = value = v;
            FuseManager::Instance().LocalData()->SaveFlag();
            // A frame and a wait per value, so 2 is in the file before 0 is set; set together,
            // only the last value would be seen.
            engine::Loop::Step(1.0 / 30);
            LocalDataHandle::WaitForWrites();
        }
        LocalDataHandle::WaitForWrites();
        EXPECT_EQ(fs::exists(fuseFile), c.file);
        EXPECT_TRUE(fs::exists(LocalDataHandle::RecordFullPath("AccountLocalData")));
        DataManager::Instance().Uninstall();
        // For the cases without a file this shows that nothing was lost: the record loads as 0 or
        // 5 again.
        Start();
        EXPECT_EQ(FuseManager::Instance().LocalData()->fuse.value, value);
        DataManager::Instance().Uninstall();
    }
    EXPECT_FALSE(Logged("SaveText"));
}

TEST_F(DataManagerTest, QuittingWaitsForTheWritesInFlightAndWritesWhatChangedAfterThePass) {
    Start();
    LocalDataHandle::WaitForWrites();
    const std::string fuseFile = LocalDataHandle::RecordFullPath("FuseLocalData");
    auto onDisk = [&] { return LocalDataHandle::LoadRecordFile<FuseLocalData>(fuseFile)->fuse.value; };
    FuseLocalData& fuse = *FuseManager::Instance().LocalData();
    fuse.fuse.value = 2;
    fuse.SaveFlag();
    engine::Loop::Step(1.0 / 30);  // the pass hands it to the pool
    // The write of 2 may still be running on the pool here. Quitting has to wait for it before
    // writing 3, or the older value could land last.
    fuse.fuse.value = 3;
    fuse.SaveFlag();  // after the last pass
    DataManager::Instance().SaveBeforeQuit();
    EXPECT_FALSE(RecordWriter::Busy());
    EXPECT_EQ(onDisk(), 3);
    EXPECT_FALSE(Logged("SaveText"));
}

// A first start once wrote its fresh records at install and again with what its first
// frame changed, each batch with its own journal and syncs.
TEST_F(DataManagerTest, AFirstStartWritesItsRecordsOnceWithWhatTheFirstFrameChanged) {
    int writes = 0;
    LocalDataHandle::onSaveData().Add([&writes] { ++writes; });
    Start();
    const std::string accountFile = LocalDataHandle::RecordFullPath("AccountLocalData");
    // Killed now, the next start would be a first start again.
    EXPECT_FALSE(fs::exists(accountFile));
    // Runs one save pass on a changed account. For the first call that pass also ends the hold, so
    // the fresh record and the 7 reach the file as one write.
    auto frameChanging = [&](int score) {
        Account().ScoreNum = score;
        Account().SaveFlag();
        engine::Loop::Step(1.0 / 30);
        LocalDataHandle::WaitForWrites();
        EXPECT_EQ(LocalDataHandle::LoadRecordFile<AccountLocalData>(accountFile)->ScoreNum, score);
    };
    frameChanging(7);
    EXPECT_EQ(writes, 1);
    // The frames after it write at once.
    frameChanging(8);
    EXPECT_EQ(writes, 2);
}

TEST_F(DataManagerTest, QuittingOrRestartingBeforeTheFirstFrameWritesTheHeldRecords) {
    struct Case {
        const char* what;
        void (*leave)();
    };
    const Case cases[] = {
        {"quitting", [] { DataManager::Instance().SaveBeforeQuit(); }},
        {"restarting", [] { DataManager::Instance().Uninstall(); }},
    };
    const std::string accountFile = LocalDataHandle::RecordFullPath("AccountLocalData");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(fs::path(accountFile).parent_path());
        LocalAndCloudMgr::Instance().AllToLocal("{}");
        journal.clear();
        Start();
        ASSERT_EQ(Steps("FirstIniteData"), ProbeNames(true));
        const std::int64_t created = Account().CreateAccountTime;
        // No frame runs between Start and this call, so the records are still held and only
        // leaving can write them.
        c.leave();
        // Quitting leaves the managers installed, so they are uninstalled here; after restarting
        // this is a second call, with DestroyPayerData already empty.
        DataManager::Instance().Uninstall();
        journal.clear();
        Start();
        EXPECT_TRUE(Steps("FirstIniteData").empty());
        EXPECT_EQ(Account().CreateAccountTime, created);
        DataManager::Instance().Uninstall();
    }
}

TEST_F(DataManagerTest, OnlyAChangedVersionUpgradesAndTheAccountGoesLast) {
    struct Case {
        const char* lastVersion;
        bool upgrades;
    };
    // The build is 2.0, so 1.0 differs and upgrades; the empty text and the equal one do not.
    for (const Case& c : {Case{"1.0", true}, Case{"", false}, Case{"2.0", false}}) {
        SCOPED_TRACE(c.lastVersion);
        journal.clear();
        // A creation time other than 0 keeps the first run out of these cases.
        PutRecord("AccountLocalData", std::string(R"({"CreateAccountTime":5,"lastVersion":")") + c.lastVersion + "\"}");
        Start();
        DataManager::Instance().Uninstall();
        EXPECT_EQ(Steps("UpVersion"), c.upgrades ? ProbeNames(false) : std::vector<std::string>{});
        EXPECT_TRUE(Steps("UpVersion after the account").empty());
        // The old version is part of the text, so the line logged for 1.0 cannot satisfy the later
        // cases.
        EXPECT_EQ(Logged(std::string("本版升级:旧版本->") + c.lastVersion + "新版本->2.0"), c.upgrades);
        EXPECT_TRUE(Steps("FirstIniteData").empty());
        EXPECT_EQ(Account().lastVersion, "2.0");
    }
}

TEST_F(DataManagerTest, ARecordWhoseLoadFailsDoesNotHoldUpLoading) {
    struct Case {
        const char* cloud;
        int fuse;
    };
    // The record file holds 1, which throws. With an empty cloud copy the record then starts fresh
    // at 0; with a copy that maps the record name to JSON text it takes the 2 from there.
    for (const Case& c : {Case{"{}", 0}, Case{R"({"FuseLocalData":"{\"fuse\":2}"})", 2}}) {
        SCOPED_TRACE(c.cloud);
        LocalAndCloudMgr::Instance().AllToLocal(c.cloud);
        PutRecord("FuseLocalData", R"({"fuse":1})");
        Load();
        EXPECT_TRUE(Logged("failed to load (the fuse blew)"));
        ASSERT_NE(FuseManager::Instance().LocalData(), nullptr);
        EXPECT_EQ(FuseManager::Instance().LocalData()->fuse.value, c.fuse);
        // The round ends without Uninstall, which would clear the flag; Load waits on it, so the
        // next round must not start with the old true.
        DataManager::Instance().IsLoadEnd = false;
    }
}

// With a key the cipher cannot use, writing "" over a record once counted as a save.
TEST_F(DataManagerTest, ABadCipherKeyWritesNoRecordAndLeavesTheFilesAlone) {
    // Encrypted while the key is still good, so that only the key set below makes the file
    // unreadable.
    const std::string saved = Formula::EncryptDES(R"({"CreateAccountTime":5})");
    PutRecord("AccountLocalData", saved);
    const std::string goodKey = Formula::encryptKey();
    Formula::SetEncryptKey("abc");
    Start();
    EXPECT_TRUE(Logged("DataManager: the save cipher key (HD_SAVE_CIPHER_KEY) must be 4 characters"));
    EXPECT_TRUE(Logged("AccountLocalData.bin is unreadable"));
    engine::Loop::StepFrames(3, 0.1);
    const std::string full = LocalDataHandle::RecordFullPath("AccountLocalData");
    EXPECT_EQ(engine::File::ReadAllText(full), saved);
    EXPECT_FALSE(fs::exists(full + ".bad"));
    EXPECT_FALSE(fs::exists(LocalDataHandle::RecordFullPath("FuseLocalData")));

    // A record written directly fails like a failed write: the file stays, the record
    // stays marked.
    Account().SaveFlag();
    // Calls the record itself, past the check in SaveData, to reach the failure inside the write.
    Account().SaveImmit();
    EXPECT_EQ(engine::File::ReadAllText(full), saved);
    EXPECT_TRUE(Logged("SaveText: Rename File Failed. The record could not be encrypted."));
    Formula::SetEncryptKey(goodKey);
    // No new SaveFlag: the write happens because the failed one left the mark in place.
    Account().SaveImmit();
    EXPECT_NE(engine::File::ReadAllText(full), saved);
}

}  // namespace
}  // namespace NuvoFramework::Persistent
