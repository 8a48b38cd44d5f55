/*
 * Takes the feature managers through one life cycle as a group. LoadData fills the slots, lets the
 * managers register their files and load actions, runs those in parallel and waits for them, with
 * a fallback for a manager left without a record. Install must come after it, since it reads the
 * loaded account record to choose between upgrade and first run. It also hooks SaveData to the
 * driver's update event; Uninstall unhooks it, after which LoadData may run again on the same
 * managers.
 */
#include "data/DataManager.h"

#include <memory>
#include <string_view>
#include <unordered_set>

#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/persistence/LocalDataHandle.h"
#include "data/persistence/RecordWriter.h"
#include "data/persistence/RecordsWithoutFile.h"
#include "engine/core/Engine.h"
#include "engine/platform/ThreadPool.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"
#include "resources/DocumentAccessor.h"

// The position is the slot number and must match the table in OwnManagers: index 22 is ItemManager
// in both. The loops over the managers follow this order too. Too few names would still compile
// and leave empty ones at the end.
const std::array<std::string_view, DataManager::LocalDataManagerCount> DataManager::LocalDataManagerNames = {
    "AccountManager",     "FuncRecordManager",       "AchievementManager",     "AdFreeManager",
    "BankManager",        "BuffManager",             "CharacterManager",       "CharFragInstanceManager",
    "CommunityManager",   "DebuffInstanceManager",   "EquipmentManager",       "ExpeditionInstanceManager",
    "FriendManager",      "GachaManager",            "GachaByTotalTimesManager", "GiftPackByPoolManager",
    "GooseRocManager",    "GrowPackManager",         "GuideManager",           "HospitalManager",
    "HouseManager",       "IapManager",              "ItemManager",            "MainLevelManager",
    "MinerManager",       "MonthlyCardManager",      "OpenFuncManager",        "PassRewardsManager",
    "PassRewardsByPoolManager", "PiggyBankManager",  "QiHuoManager",           "RecruitNewManager",
    "RecyclingManager",   "ShopDataManager",         "ShopNewManager",         "SkillManager",
    "StageTreasureChestTaskManager", "TaskByPoolManager", "TaskDataManager",   "TempleFairManager",
    "TrapManager",        "TrialLevelManager",       "TurntableManager",       "WantedTaskManager",
    "ZarnetActivityManager", "WeekSignManager",      "WishTreeManager",        "WoodshedManager",
};

namespace {

constexpr std::size_t FuncSlot = DataManager::LocalDataManagerCount;

/// Stand-ins put in slots by tests; the last entry is the instance entry manager.
std::array<DataManager::ManagerAccess, DataManager::LocalDataManagerCount + 1>& Registered() {
    static std::array<DataManager::ManagerAccess, DataManager::LocalDataManagerCount + 1> slots;
    // The static initialiser runs once, so the hook is added once however often the slots are
    // asked for. Filling with nullptr empties the functions, and FillSlots then falls back to the
    // game's own managers.
    static const bool hooked = (engine::AddResetHook([] { slots.fill(nullptr); }), true);
    (void)hooked;
    return slots;
}

std::string SlotName(std::size_t slot) {
    return std::string(slot == FuncSlot ? DataManager::FuncDataManagerName : DataManager::LocalDataManagerNames[slot]);
}

// What the records without a file loaded as, so that a save leaves them without one while
// they hold it.
void NoteRecordsWithoutFile(const std::array<IFuncDataManager*, DataManager::LocalDataManagerCount>& managers,
                            const std::vector<std::string>& missingPaths) {
    // The views point into missingPaths, so that list must stay unchanged while the set is used;
    // LoadData clears it only after this call.
    const std::unordered_set<std::string_view> missing(missingPaths.begin(), missingPaths.end());
    for (IFuncDataManager* manager : managers) {
        LocalDataBase* record = manager ? manager->GetData() : nullptr;
        if (record && missing.contains(LocalDataHandle::RecordRelativePath(record->RecordName())))
            RecordsWithoutFile::Note(record->RecordName(), record->ToJson());
    }
}

// One save pass: every record marked changed handed to the writers, together.
void QueueChanged(const std::array<IFuncDataManager*, DataManager::LocalDataManagerCount>& managers) {
    const RecordWriter::Pass pass;
    for (IFuncDataManager* manager : managers)
        if (manager && manager->GetData()) manager->GetData()->SaveQueued();
}

}  // namespace

void DataManager::RegistSlot(const std::string& managerName, ManagerAccess access) {
    if (managerName == FuncDataManagerName) {
        Registered()[FuncSlot] = std::move(access);
        return;
    }
    for (std::size_t slot = 0; slot < LocalDataManagerCount; ++slot) {
        if (LocalDataManagerNames[slot] != managerName) continue;
        Registered()[slot] = std::move(access);
        return;
    }
    Log::Error("DataManager: no slot for the manager " + managerName, LogColor::red);
}

void DataManager::FillSlots() {
    auto& registered = Registered();
    const auto& own = OwnManagers();
    for (std::size_t slot = 0; slot <= FuncSlot; ++slot) {
        IFuncDataManager* manager = registered[slot] ? &registered[slot]() : &own[slot]();
        if (slot == FuncSlot) m_FuncDataManagerArry[0] = manager;
        else m_LocalDataManagerArry[slot] = manager;
    }
}

void DataManager::ForEach(bool withFunc, const std::function<void(IFuncDataManager&)>& fn) {
    for (IFuncDataManager* manager : m_LocalDataManagerArry)
        if (manager) fn(*manager);
    if (withFunc && m_FuncDataManagerArry[0]) fn(*m_FuncDataManagerArry[0]);
}

engine::Routine DataManager::LoadData() {
    IsLoadEnd = false;
    // A restart reads the files the last passes are still writing.
    LocalDataHandle::WaitForWrites();
    RecordsWithoutFile::Clear();
    if (!LocalAndCloudMgr::Instance().CanEncrypt())
        Log::Error("DataManager: the save cipher key (HD_SAVE_CIPHER_KEY) must be 4 characters; the record files "
                   "are left as they are and no record is written",
                   LogColor::red);
    // First-run values read the tuning object.
    co_await CommonData::LoadConfig();
    FillSlots();
    // The managers' LoadRegister fills both lists, so they are emptied first; entries from the
    // last load would otherwise be read and run again.
    WebLoadDataPathList.clear();
    WebLoadDataPathList.reserve(LocalDataManagerCount);
    LoadActionList.clear();
    LoadActionList.reserve(LocalDataManagerCount);
    for (IFuncDataManager* manager : m_LocalDataManagerArry)
        if (manager) manager->LoadRegister();

    struct Progress {
        bool rootRead = false;
        bool actionsRun = false;
        std::vector<engine::Task<void>> parses;
    };
    auto progress = std::make_shared<Progress>();
    // The handlers run on a pool thread, and the task is kept so that loading waits for the parse
    // as well as the read. The task owns a copy of the text, as it may run after this callback has
    // returned.
    DocumentAccessor::EntryCallback<std::string> oneRead = [this, progress](const std::string& path,
                                                                           const std::optional<std::string>& text) {
        progress->parses.push_back(engine::ThreadPool::Run([this, path, content = text.value_or("")] {
            LoadOneDataEndStr(path, content);
            LoadOneDataEndBts(path, engine::Bytes(content.begin(), content.end()));
        }));
    };
    // A path not found passes no text, which handlers can tell from a file that is there but
    // empty, and adds no task.
    DocumentAccessor::EntryCallback<std::string> oneMissing = [this](const std::string& path,
                                                                     const std::optional<std::string>&) {
        LoadOneDataEndStr(path, std::nullopt);
    };
    std::function<void()> rootDone = [progress] { progress->rootRead = true; };
    std::function<void()> actionsDone = [progress] { progress->actionsRun = true; };
    GameDriver* driver = GameDriver::Instance();
    driver->StartRoutine(DocumentAccessor::ILoadListStreamAsstes(WebLoadDataPathList, std::move(oneRead),
                                                                   std::move(oneMissing), std::move(rootDone)));
    driver->StartRoutine(DocumentAccessor::TaskRunAllMethod(LoadActionList, LoadActionOneEnd, std::move(actionsDone)));
    // The flags come before the tasks: while nothing has been read the list is empty, and the loop
    // alone would report the loading as done. With two paths, one found and one missing, it waits
    // for both flags and one task.
    engine::WaitUntil loaded{[progress] {
        if (!progress->rootRead || !progress->actionsRun) return false;
        for (auto& task : progress->parses)
            if (!task.IsCompleted()) return false;
        return true;
    }};
    co_await loaded;

    // Every reader needs a record once loading ended; a load that never set one is
    // treated like a missing file.
    for (std::size_t slot = 0; slot < LocalDataManagerCount; ++slot) {
        IFuncDataManager* manager = m_LocalDataManagerArry[slot];
        if (!manager || manager->GetData()) continue;
        Log::Error("DataManager: " + SlotName(slot) + " has no record after loading; it starts from the cloud copy or fresh",
                   LogColor::red);
        manager->SwitchToCloudData();
    }
    // Must run before Install: the JSON noted here is the loaded state, and later first-run or
    // upgrade changes have to show up as differences from it.
    NoteRecordsWithoutFile(m_LocalDataManagerArry, WebLoadDataPathList);
    WebLoadDataPathList.clear();
    WebLoadDataPathList.shrink_to_fit();
    LoadOneDataEndBts.Clear();
    LoadOneDataEndStr.Clear();
    IsLoadEnd = true;
}

void DataManager::Install() {
    AccountLocalData* account = AccountManager::Instance().LocalData();
    if (!account) Log::Error("DataManager.Install: the account record is not loaded", LogColor::red);
    const std::string& version = ProjectStreamConfig::projectStreamData().UpdateResouseVersion;
    // The test is plain inequality, so any other version text counts, not just a newer one. An
    // empty one skips the upgrade.
    if (account && !account->lastVersion.empty() && account->lastVersion != version) UpVersionAll();
    CheckFristLogin();
    InstallManagers();
    auto& update = GameDriver::Instance()->UpdateEventHandler;
    // Removing first keeps one subscription even if Install runs twice without an Uninstall
    // between.
    update.Remove(this, &DataManager::SaveData);
    update.Add(this, &DataManager::SaveData);
    // Handlers still see IsInstall as false on a first install or a restart, since it is set after
    // them.
    DataInstallEnd.Invoke();
    IsInstall = true;
}

void DataManager::UpVersionAll() {
    // The account manager goes last: the others still read the old version text.
    IFuncDataManager* account = &AccountManager::Instance();
    ForEach(false, [account](IFuncDataManager& manager) {
        if (&manager != account) manager.UpVersion();
    });
    account->UpVersion();
}

// A CreateAccountTime of 0 marks the first run. It is set after the managers' first-run values and
// before SaveAllFlag, so the managers still see 0 and the saved account carries the time.
void DataManager::CheckFristLogin() {
    AccountLocalData* account = AccountManager::Instance().LocalData();
    if (!account || account->CreateAccountTime != 0) return;
    ForEach(true, [](IFuncDataManager& manager) { manager.FirstIniteData(); });
    account->CreateAccountTime = TimeTools::GetTimeStamp();
    SaveAllFlag();
    // The fresh records go to the disk once, with what installing and the first frame
    // change of them; a kill before then leaves a first start for the next run.
    RecordWriter::Hold();
    // SaveData can't be used here, because it ends with Release and would undo the hold just
    // taken.
    if (LocalAndCloudMgr::Instance().CanEncrypt()) QueueChanged(m_LocalDataManagerArry);
}

void DataManager::InstallManagers() {
    ForEach(true, [](IFuncDataManager& manager) { manager.Install(); });
}

void DataManager::SaveAllFlag() {
    for (IFuncDataManager* manager : m_LocalDataManagerArry)
        if (manager && manager->GetData()) manager->GetData()->SaveFlag();
}

void DataManager::SaveData() {
    // Comes first so that a record marked again by a failed write goes out in this same pass.
    LocalDataHandle::ReportWrites();
    if (LocalAndCloudMgr::Instance().CanEncrypt()) QueueChanged(m_LocalDataManagerArry);
    RecordWriter::Release();
}

void DataManager::SaveBeforeQuit() {
    RecordWriter::Release();
    LocalDataHandle::WaitForWrites();
    if (!IsInstall || !LocalAndCloudMgr::Instance().CanEncrypt()) return;
    for (IFuncDataManager* manager : m_LocalDataManagerArry)
        if (manager && manager->GetData()) manager->GetData()->SaveImmit();
}

void DataManager::SwitchToCloudData() {
    ForEach(false, [](IFuncDataManager& manager) { manager.SwitchToCloudData(); });
}

void DataManager::Uninstall() {
    // Lets held first-run records go to the disk, which the LoadData after a restart waits for and
    // then reads.
    RecordWriter::Release();
    // Raised before the managers are uninstalled, so handlers can still use them.
    DestroyPayerData.Invoke();
    DestroyPayerData.Clear();
    ForEach(true, [](IFuncDataManager& manager) { manager.Uninstall(); });
    DataInstallEnd.Clear();
    WebLoadDataPathList.clear();
    LoadOneDataEndBts.Clear();
    LoadOneDataEndStr.Clear();
    LoadActionList.clear();
    LoadActionOneEnd = nullptr;
    IsLoadEnd = false;
    IsInstall = false;
    GameDriver::Instance()->UpdateEventHandler.Remove(this, &DataManager::SaveData);
}
