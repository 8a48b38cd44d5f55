#include "data/LocalAndCloudMgr.h"

#include "framework/Formula.h"
#include "framework/Log.h"

std::string LocalAndCloudMgr::Encrypt(const std::string& text) const { return Formula::EncryptDES(text); }

std::string LocalAndCloudMgr::Decrypt(const std::string& text) const { return Formula::DecryptDESOrPlain(text); }

void LocalAndCloudMgr::AllToLocal(const std::string& json) {
    try {
        saveDic = data::JsonMapper::ToObject<CloudDictionary>(json).value_or(CloudDictionary{});
    } catch (const data::JsonReadError& e) {
        saveDic.clear();
        Log::Error("LocalAndCloudMgr: the cloud save is not a dictionary of records (" + std::string(e.what()) + ")",
                   LogColor::red);
    }
}

std::string LocalAndCloudMgr::AllToCloud() const { return data::JsonMapper::ToJson(saveDic); }

void LocalAndCloudMgr::LocalItemToCloud(const LocalDataBase& record) { saveDic.Set(record.RecordName(), record.ToJson()); }

std::optional<std::string> LocalAndCloudMgr::CloudItemText(const std::string& name) const {
    if (const std::string* text = saveDic.TryGet(name)) return *text;
    return std::nullopt;
}

void LocalAndCloudMgr::ReportUnreadable(const std::string& name, const std::string& reason) {
    Log::Error("LocalAndCloudMgr: the cloud copy of " + name + " cannot be read (" + reason + ")", LogColor::red);
}
