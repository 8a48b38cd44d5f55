/*
 * Keeps the cloud dictionary in memory and moves it to and from the cloud. A fetched text is
 * decrypted and read into the adapter, and just then does cloudSaveKnown turn true; until that
 * happens uploads are held back and the frame update repeats the fetch. Afterwards the same frame
 * update starts an upload at intervals: save the local records, turn the dictionary into text,
 * encrypt it, send it. Install and UnInstall each take a new installId, by which late callbacks
 * and routines notice that they are out of date.
 */
#include "data/persistence/LocalAndCloudMgr.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "data/account/AccountManager.h"
#include "data/DataManager.h"
#include "data/persistence/FuncDataLocalAndCloudAdapter.h"
#include "data/persistence/LocalAndCloudCryptoDES.h"
#include "data/persistence/LocalAndCloudCryptoEditor.h"
#include "data/persistence/LocalAndCloudIOEditor.h"
#include "data/persistence/LocalDataHandle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Application.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/ZarnetConfig.h"

namespace {

const char* BoolText(bool b) { return b ? "True" : "False"; }

bool IsReview() { return ZarnetConfig::Instance().isReviewVersion; }

// Counts on across installs and is not reset, so an id held by an old callback does not match a
// newer install.
int nextInstallId = 0;

bool AnyRecordFile() {
    std::error_code ec;
    const std::filesystem::path folder =
        engine::Application::persistentDataPath() + "/" + NuvoFramework::Persistent::LocalDataHandle::m_LocalDataDire;
    // The error-code forms do not throw: a missing or unreadable folder ends the loop and counts
    // as no record files.
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec)) return true;
    }
    return false;
}

std::string ReviewSaveText() {
    if (auto* asset = engine::Resources::Load<engine::TextAsset>("ReviewSave")) return asset->text();
    Log::Error("LocalAndCloudMgr: the built-in ReviewSave text is missing", LogColor::red);
    return "{}";
}

}  // namespace

// The cipher exists from construction, so Encrypt and Decrypt work before Install. There is no IO
// object yet, so a fetch at that point is reported as failed.
LocalAndCloudMgr::LocalAndCloudMgr()
    : m_curAdapter(std::make_shared<FuncDataLocalAndCloudAdapter>()), m_curCrypto(std::make_shared<LocalAndCloudCryptoDES>()) {}

void LocalAndCloudMgr::Install(std::shared_ptr<ILocalAndCloudAdapter> adapter, std::shared_ptr<ILocalAndCloudIO> io,
                               std::shared_ptr<ILocalAndCloudCryptography> crypto, std::function<void()> saveAllLocalAction,
                               std::function<bool()> isLocalSaveReadyFunc) {
    // A null argument selects a default. For the cipher that is the one that leaves texts
    // unchanged, not the DES one set by the constructor.
    m_curAdapter = adapter ? std::move(adapter) : std::make_shared<FuncDataLocalAndCloudAdapter>();
    m_curIO = io ? std::move(io) : std::make_shared<LocalAndCloudIOEditor>();
    m_curCrypto = crypto ? std::move(crypto) : std::make_shared<LocalAndCloudCryptoEditor>();
    SaveAllLocalAction = saveAllLocalAction ? std::move(saveAllLocalAction) : [] {
        DataManager::Instance().SaveAllFlag();
        DataManager::Instance().SaveData();
    };
    IsLocalSaveReadyFunc = isLocalSaveReadyFunc ? std::move(isLocalSaveReadyFunc)
                                                : [] { return DataManager::Instance().IsInstall; };
    isGetCloudSaveEnd = false;
    saveCD = 90;
    canSaveCloud = true;
    cloudSaveKnown = false;
    fetchPending = false;
    installId = ++nextInstallId;
    GameDriver::Instance()->UpdateEventHandler.Add(this, &LocalAndCloudMgr::UpdateCloudSave);
}

// The cipher is kept, because Encrypt and Decrypt use it without a null check; the other parts are
// checked wherever they are used.
void LocalAndCloudMgr::UnInstall() {
    if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(this, &LocalAndCloudMgr::UpdateCloudSave);
    m_curAdapter.reset();
    m_curIO.reset();
    SaveAllLocalAction = nullptr;
    IsLocalSaveReadyFunc = nullptr;
    isGetCloudSaveEnd = false;
    canSaveCloud = false;
    cloudSaveKnown = false;
    fetchPending = false;
    // Makes a fetch or upload still under way from this install drop its result.
    installId = ++nextInstallId;
}

bool LocalAndCloudMgr::AllToLocal(const std::string& json) { return m_curAdapter && m_curAdapter->AllToLocal(json); }

std::string LocalAndCloudMgr::AllToCloud() const { return m_curAdapter ? m_curAdapter->AllToCloud() : "{}"; }

void LocalAndCloudMgr::LocalItemToCloud(const LocalDataBase& record) {
    if (m_curAdapter) m_curAdapter->LocalItemToCloud(record);
}

void LocalAndCloudMgr::LocalItemTextToCloud(const std::string& className, const std::string& json) {
    if (m_curAdapter) m_curAdapter->LocalItemTextToCloud(className, json);
}

std::optional<std::string> LocalAndCloudMgr::CloudItemText(const std::string& name) const {
    return m_curAdapter ? m_curAdapter->CloudItemToLocal(name) : std::nullopt;
}

std::optional<std::string> LocalAndCloudMgr::Encrypt(const std::string& text) const {
    return m_curCrypto->Encrypt(text);
}

std::string LocalAndCloudMgr::Decrypt(const std::string& text) const { return m_curCrypto->Decrypt(text); }

void LocalAndCloudMgr::GetCloudSave() {
    isGetCloudSaveEnd = false;
    // Looked up before the fetch, since records saved while waiting would make a fresh device look
    // like one with an old save.
    hadLocalRecords = AnyRecordFile();
    if (IsReview()) {
        // The built-in text takes the same path as a fetched one, but at once and without a
        // request.
        OnCloudSaveFetched(true, ReviewSaveText());
        return;
    }
    RequestCloudSave();
}

void LocalAndCloudMgr::RequestCloudSave() {
    if (!m_curIO) {
        // Reported as a failed fetch, so isGetCloudSaveEnd still turns true for whoever waits on
        // it.
        OnCloudSaveFetched(false, "{}");
        return;
    }
    // Set before the call, because the IO object may answer within it. Set afterwards, the flag
    // would stay true and block further retries.
    fetchPending = true;
    lastFetchTime = TimeTools::GetTimeStamp();
    const int install = installId;
    // Captures the id and not the object: by the time of the answer the singleton may be gone or
    // installed anew.
    m_curIO->GetCloudSave([install](bool success, const std::string& text) {
        if (!HasInstance()) return;
        LocalAndCloudMgr& self = Instance();
        if (self.installId != install) return;
        self.OnCloudSaveFetched(success, text);
    });
}

void LocalAndCloudMgr::OnCloudSaveFetched(bool success, const std::string& text) {
    Log::Info(fmt::format("GetCloudSave Result : {0}", BoolText(success)), LogColor::green);
    // Read before the flag is set below. It is false for the first answer after GetCloudSave and
    // true for the answer to a retry.
    const bool late = isGetCloudSaveEnd;
    fetchPending = false;
    isGetCloudSaveEnd = true;
    if (!success) {
        Log::Warning("LocalAndCloudMgr: the cloud save was not fetched; the cloud copy is kept and uploads wait for a "
                     "fetch that succeeds",
                     LogColor::yellow);
        return;
    }
    // An unreadable text leaves cloudSaveKnown false as well, so uploads cannot overwrite it and
    // the fetch is tried again later.
    if (!AllToLocal(Decrypt(text))) return;
    cloudSaveKnown = true;
    if (late) TakeLateCloudSave();
}

void LocalAndCloudMgr::TakeLateCloudSave() {
    // A device that started without any record file played on fresh records while the
    // cloud was out of reach: the cloud copy is the player's real save.
    DataManager& registry = DataManager::Instance();
    // Nothing is taken when the device had its own records, when the records have not loaded yet,
    // or when the cloud dictionary is empty.
    if (hadLocalRecords || !registry.IsLoadEnd || AllToCloud() == "{}") return;
    // The managers keep lists and pointers built from their records, so the records are
    // taken the way an account switch takes them: written out, then the game restarts.
    if (!NuvoFramework::Persistent::AccountManager::RestartGame) {
        Log::Error("LocalAndCloudMgr: the cloud save came after the records loaded and no restart is set; the records "
                   "stay and uploads stop",
                   LogColor::red);
        // Further uploads would replace the player's cloud save with the fresh records of this
        // device.
        canSaveCloud = false;
        return;
    }
    Log::Warning("LocalAndCloudMgr: the cloud save came after the records loaded; the records are taken from it and "
                 "the game restarts",
                 LogColor::yellow);
    // The order matters: the records are first filled from the dictionary, then flagged, then
    // written.
    registry.SwitchToCloudData();
    registry.SaveAllFlag();
    registry.SaveData();
    // The taken save is on disk before the game restarts on it.
    LocalDataHandle::WaitForWrites();
    NuvoFramework::Persistent::AccountManager::RestartGame();
}

void LocalAndCloudMgr::SetCloudSave() {
    // Until a fetch has succeeded, the cloud may hold a save this device has not seen, so nothing
    // is sent over it.
    if (!canSaveCloud || IsReview() || !cloudSaveKnown) return;
    GameDriver::Instance()->StartRoutine(UploadRoutine(installId));
    // Stamped when the upload starts, not when it ends, so the following frames do not start
    // another. A failed upload therefore also waits the full interval.
    m_lastSetCloudSaveTime = TimeTools::GetTimeStamp();
}

engine::Routine LocalAndCloudMgr::UploadRoutine(int install) {
    co_await engine::NextFrame{};
    // A frame has passed, so the singleton is looked up again and its install compared before
    // anything is used.
    if (!HasInstance()) co_return;
    LocalAndCloudMgr& self = Instance();
    if (self.installId != install || !self.m_curIO) co_return;
    // Saves first, so that the text made below includes the latest state of the records.
    if (self.SaveAllLocalAction) self.SaveAllLocalAction();
    const std::optional<std::string> text = self.Encrypt(self.AllToCloud());
    if (!text) {
        // An empty text would replace the player's cloud save.
        Log::Error("LocalAndCloudMgr: the cloud save could not be encrypted; nothing is uploaded", LogColor::red);
        co_return;
    }
    self.m_curIO->SetCloudSave(*text, [](bool success) {
        Log::Info(fmt::format("SetCloudSave Result : {0}", BoolText(success)), LogColor::green);
    });
}

void LocalAndCloudMgr::DeleteCloudSave(std::function<void(bool)> callBack) {
    if (m_curIO) {
        m_curIO->DeleteCloudSave(std::move(callBack));
        return;
    }
    // Without an IO object the callback still runs, with false, so the caller is not left waiting.
    Log::Error("LocalAndCloudMgr: DeleteCloudSave before Install", LogColor::red);
    if (callBack) callBack(false);
}

void LocalAndCloudMgr::UpdateCloudSave() {
    const std::int64_t now = TimeTools::GetTimeStamp();
    if (!cloudSaveKnown) {
        // Repeats the fetch just after the first one has ended, with none under way and more than
        // FetchRetryCD seconds since the last request.
        if (isGetCloudSaveEnd && !fetchPending && !IsReview() && now - lastFetchTime > FetchRetryCD) RequestCloudSave();
        return;
    }
    // With saveCD at 90 and the last upload at second 1000, second 1090 is still too early and
    // 1091 starts the next.
    if (IsLocalSaveReadyFunc && IsLocalSaveReadyFunc() && static_cast<float>(now - m_lastSetCloudSaveTime) > saveCD)
        SetCloudSave();
}

// Just logs; the stored text of the record stays in the dictionary.
void LocalAndCloudMgr::ReportUnreadable(const std::string& name, const std::string& reason) {
    Log::Error("LocalAndCloudMgr: the cloud copy of " + name + " cannot be read (" + reason + ")", LogColor::red);
}

HD_SINGLETON_INSTANTIATE(LocalAndCloudMgr);
