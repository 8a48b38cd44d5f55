/*
 * Holds the cloud dictionary as an ordered map of record texts, replaced whole from JSON or
 * changed one record at a time.
 */
#include "data/persistence/FuncDataLocalAndCloudAdapter.h"

#include "framework/Log.h"

std::string FuncDataLocalAndCloudAdapter::AllToCloud() const { return data::JsonMapper::ToJson(saveDic); }

bool FuncDataLocalAndCloudAdapter::AllToLocal(const std::string& json) {
    try {
        // Read into a separate value and moved in just on success, so a text that fails halfway
        // cannot leave a partly filled dictionary.
        if (auto read = data::JsonMapper::ToObject<SaveDictionary>(json)) {
            saveDic = std::move(*read);
            return true;
        }
        Log::Error("LocalAndCloudMgr: the cloud save holds no dictionary; the cloud copy is kept", LogColor::red);
    } catch (const data::JsonReadError& e) {
        Log::Error("LocalAndCloudMgr: the cloud save is not a dictionary of records (" + std::string(e.what()) +
                       "); the cloud copy is kept",
                   LogColor::red);
    }
    return false;
}

void FuncDataLocalAndCloudAdapter::LocalItemTextToCloud(const std::string& className, const std::string& json) {
    // In place: the text before has room for this one, so the save pass needs no new one.
    if (std::string* text = saveDic.TryGet(className))
        text->assign(json);
    else
        saveDic.Set(className, json);
}

std::optional<std::string> FuncDataLocalAndCloudAdapter::CloudItemToLocal(const std::string& className) const {
    // Returns a copy, so a later write to the same record does not change the text the caller
    // holds.
    if (const std::string* text = saveDic.TryGet(className)) return *text;
    return std::nullopt;
}
