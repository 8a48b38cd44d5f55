#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/persistence/ILocalAndCloudAdapter.h"
#include "data/persistence/ILocalAndCloudCryptography.h"
#include "data/persistence/ILocalAndCloudIO.h"
#include "data/json/JsonMapper.h"
#include "data/persistence/LocalDataBase.h"
#include "engine/core/Routine.h"
#include "framework/OrderedMap.h"
#include "framework/Singleton.h"

/// The cloud copy of the save: one dictionary from record class name to record JSON,
/// fetched once per start before the records load, kept current by every record write,
/// uploaded encrypted at intervals and on request. Its adapter, storage and cipher are
/// pluggable. Until `Install` it holds the in-memory dictionary and the DES cipher, so
/// records can be read and written before the cloud is reached. Main thread only, except
/// `CloudItemToLocal` during loading.
///
/// Uploads wait until this start's fetch has succeeded (a new account's empty save
/// included): a failed fetch must not let fresh records overwrite the player's cloud
/// save. A failed fetch is retried by the per-frame check. A save that a retry brings
/// after the records loaded, on a device that started with no record file, replaces the
/// records and restarts the game through `AccountManager::RestartGame`.
class LocalAndCloudMgr : public NuvoFramework::Singleton::Singleton<LocalAndCloudMgr> {
public:
    using CloudDictionary = NuvoFramework::OrderedMap<std::string, std::string>;
    /// Game-clock seconds between two fetch attempts after a failed one.
    static constexpr std::int64_t FetchRetryCD = 30;

    LocalAndCloudMgr();

    /// Each argument may be null for its default: the in-memory adapter, the file
    /// storage, the pass-through cipher, `SaveAllFlag` + `SaveData` of the registry, and
    /// the registry's `IsInstall`. Subscribes the per-frame check to the driver.
    void Install(std::shared_ptr<ILocalAndCloudAdapter> adapter = nullptr, std::shared_ptr<ILocalAndCloudIO> io = nullptr,
                 std::shared_ptr<ILocalAndCloudCryptography> crypto = nullptr,
                 std::function<void()> saveAllLocalAction = nullptr, std::function<bool()> isLocalSaveReadyFunc = nullptr);
    /// Drops adapter, storage, action and test (the cipher stays) and blocks uploads.
    void UnInstall();

    bool AllToLocal(const std::string& json);
    std::string AllToCloud() const;
    void LocalItemToCloud(const LocalDataBase& record);
    void LocalItemTextToCloud(const std::string& className, const std::string& json);
    /// The stored JSON of the record class `name`, if any.
    std::optional<std::string> CloudItemText(const std::string& name) const;
    /// The cloud copy of record class `M`, or null when there is none. A copy that does
    /// not read as `M` is logged and gives null. Safe from worker threads while nothing
    /// writes (during loading).
    template <class M>
    std::shared_ptr<M> CloudItemToLocal() const {
        static const std::string name = engine::SimpleTypeName<M>();
        std::optional<std::string> text = CloudItemText(name);
        if (!text) return nullptr;
        try {
            if (auto record = data::JsonMapper::ToObject<M>(*text)) return std::make_shared<M>(std::move(*record));
        } catch (const data::JsonReadError& e) {
            ReportUnreadable(name, e.what());
        }
        return nullptr;
    }

    /// Nothing when the cipher fails.
    std::optional<std::string> Encrypt(const std::string& text) const;
    /// False when the cipher cannot encrypt at all: records are then neither written nor
    /// set aside.
    bool CanEncrypt() const { return m_curCrypto->IsUsable(); }
    /// The text itself when it does not decrypt (a plain record file, "{}").
    std::string Decrypt(const std::string& text) const;

    /// Fetches the cloud copy; `IsGetCloudSaveEnd` is set when it reports, also on failure.
    void GetCloudSave();
    /// Requests an upload next frame (nothing when uploads are blocked).
    void SetCloudSave();
    void DeleteCloudSave(std::function<void(bool)> callBack);
    /// The per-frame check: retries a failed fetch, requests the periodic upload.
    void UpdateCloudSave();

    bool IsGetCloudSaveEnd() const { return isGetCloudSaveEnd; }
    float SaveCD() const { return saveCD; }
    void SetSaveCD(float value) { saveCD = value; }
    bool CanSaveCloud() const { return canSaveCloud; }
    void SetCanSaveCloud(bool value) { canSaveCloud = value; }
    /// A fetch of this start has succeeded, so uploads may replace the cloud copy.
    bool IsCloudSaveKnown() const { return cloudSaveKnown; }

    std::function<void()> SaveAllLocalAction;
    std::function<bool()> IsLocalSaveReadyFunc;
    std::int64_t m_lastSetCloudSaveTime = 0;

private:
    static void ReportUnreadable(const std::string& name, const std::string& reason);
    static engine::Routine UploadRoutine(int install);
    void RequestCloudSave();
    void OnCloudSaveFetched(bool success, const std::string& text);
    void TakeLateCloudSave();

    std::shared_ptr<ILocalAndCloudAdapter> m_curAdapter;
    std::shared_ptr<ILocalAndCloudIO> m_curIO;
    std::shared_ptr<ILocalAndCloudCryptography> m_curCrypto;
    bool isGetCloudSaveEnd = false;
    float saveCD = 90;
    bool canSaveCloud = false;
    bool cloudSaveKnown = false;
    bool fetchPending = false;
    bool hadLocalRecords = true;
    std::int64_t lastFetchTime = 0;
    int installId = 0;  // tells a reply of an earlier install from one of this
};

HD_SINGLETON_EXTERN(LocalAndCloudMgr);
