/*
 * Keeps the cloud save in memory as a dictionary from record name to JSON text. A fetch, whether
 * from the packaged review save, the storage or a failure, ends in OnCloudSave, which decrypts the
 * text and replaces the whole dictionary. Saving a record updates its entry here, and loading
 * reads entries back by name. Without an installed cipher, the Formula DES functions are used.
 */
#include "data/LocalAndCloudMgr.h"

#include "data/ILocalAndCloudCryptography.h"
#include "data/ILocalAndCloudIO.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/ZarnetConfig.h"

std::string LocalAndCloudMgr::Encrypt(const std::string& text) const {
    return _crypto ? _crypto->Encrypt(text) : Formula::EncryptDES(text);
}

std::string LocalAndCloudMgr::Decrypt(const std::string& text) const {
    return _crypto ? _crypto->Decrypt(text) : Formula::DecryptDESOrPlain(text);
}

void LocalAndCloudMgr::Install(std::shared_ptr<ILocalAndCloudIO> io, std::shared_ptr<ILocalAndCloudCryptography> crypto,
                               std::function<void()> saveAllAction, std::function<bool()> isLocalSaveReady) {
    // A null storage or cipher keeps the present one, whereas the two functions below are replaced
    // even by null.
    if (io) _io = std::move(io);
    if (crypto) _crypto = std::move(crypto);
    SaveAllAction = std::move(saveAllAction);
    IsLocalSaveReadyFunc = std::move(isLocalSaveReady);
    IsGetCloudSaveEnd = false;
    SaveCD = 90;
    CanSaveCloud = true;
}

// The cipher and the dictionary stay, so records can still be encrypted and read after this call.
void LocalAndCloudMgr::UnInstall() {
    _io.reset();
    SaveAllAction = nullptr;
    IsLocalSaveReadyFunc = nullptr;
    IsGetCloudSaveEnd = false;
    CanSaveCloud = false;
}

void LocalAndCloudMgr::GetCloudSave() {
    IsGetCloudSaveEnd = false;
    if (ZarnetConfig::Instance().isReviewVersion) {
        // A missing asset gives an empty dictionary. The text takes the same decrypting path as a
        // real cloud copy, which lets plain JSON through.
        auto* review = engine::Resources::Load<engine::TextAsset>("ReviewSave");
        OnCloudSave(true, review ? review->text() : std::string("{}"));
        return;
    }
    if (!_io) {
        OnCloudSave(false, "{}");
        return;
    }
    // The callback holds a bare this, so the manager has to outlive the request.
    _io->GetCloudSave([this](bool isOk, const std::string& text) { OnCloudSave(isOk, text); });
}

void LocalAndCloudMgr::OnCloudSave(bool isOk, const std::string& text) {
    Log::InfoF("GetCloudSave Result : {0}", isOk ? "True" : "False");
    IsGetCloudSaveEnd = true;
    // A failed fetch counts as an empty cloud save.
    AllToLocal(isOk && !text.empty() ? Decrypt(text) : std::string("{}"));
}

void LocalAndCloudMgr::AllToLocal(const std::string& json) {
    try {
        // The old dictionary is replaced, not merged; a text that yields no value also leaves it
        // empty.
        saveDic = data::JsonMapper::ToObject<CloudDictionary>(json).value_or(CloudDictionary{});
    } catch (const data::JsonReadError& e) {
        saveDic.clear();
        Log::Error("LocalAndCloudMgr: the cloud save is not a dictionary of records (" + std::string(e.what()) + ")",
                   LogColor::red);
    }
}

// Each value is itself JSON text, so it is written as an escaped string: a record {"a":1} named X
// gives {"X":"{\"a\":1}"}.
std::string LocalAndCloudMgr::AllToCloud() const { return data::JsonMapper::ToJson(saveDic); }

// Changes only the copy in memory; nothing is sent from here.
void LocalAndCloudMgr::LocalItemToCloud(const LocalDataBase& record) { saveDic.Set(record.RecordName(), record.ToJson()); }

std::optional<std::string> LocalAndCloudMgr::CloudItemText(const std::string& name) const {
    if (const std::string* text = saveDic.TryGet(name)) return *text;
    return std::nullopt;
}

void LocalAndCloudMgr::ReportUnreadable(const std::string& name, const std::string& reason) {
    Log::Error("LocalAndCloudMgr: the cloud copy of " + name + " cannot be read (" + reason + ")", LogColor::red);
}
