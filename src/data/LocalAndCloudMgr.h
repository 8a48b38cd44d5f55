#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/JsonMapper.h"
#include "data/LocalDataBase.h"
#include "framework/OrderedMap.h"
#include "framework/Singleton.h"

class ILocalAndCloudIO;
class ILocalAndCloudCryptography;

/// The cloud copy of the save as the records see it: one JSON text per record class,
/// kept in memory, and the cipher of the record files. So far it holds the dictionary
/// itself, ciphers with the framework's DES until a cipher is installed, and fetches the
/// cloud copy once per start; the upload and the pluggable adapter come with the cloud sync.
class LocalAndCloudMgr : public NuvoFramework::Singleton::Singleton<LocalAndCloudMgr> {
public:
    using CloudDictionary = NuvoFramework::OrderedMap<std::string, std::string>;

    bool IsGetCloudSaveEnd = false;
    float SaveCD = 0;
    bool CanSaveCloud = false;

    /// A storage or cipher not given stays as before (none, or the framework's DES).
    void Install(std::shared_ptr<ILocalAndCloudIO> io, std::shared_ptr<ILocalAndCloudCryptography> crypto,
                 std::function<void()> saveAllAction = nullptr, std::function<bool()> isLocalSaveReady = nullptr);
    void UnInstall();
    /// Any answer ends the fetch; a failed one leaves an empty dictionary.
    void GetCloudSave();

    std::string Encrypt(const std::string& text) const;
    /// The text itself when it does not decrypt (a plain record file).
    std::string Decrypt(const std::string& text) const;

    /// The whole cloud dictionary from its JSON text; a text that is not such a
    /// dictionary is logged and leaves it empty.
    void AllToLocal(const std::string& json);
    std::string AllToCloud() const;

    /// Stores the record's JSON under its class name, adding or replacing.
    void LocalItemToCloud(const LocalDataBase& record);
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

private:
    static void ReportUnreadable(const std::string& name, const std::string& reason);

    void OnCloudSave(bool isOk, const std::string& text);

    CloudDictionary saveDic;
    std::shared_ptr<ILocalAndCloudIO> _io;
    std::shared_ptr<ILocalAndCloudCryptography> _crypto;
    std::function<void()> SaveAllAction;
    std::function<bool()> IsLocalSaveReadyFunc;
};
