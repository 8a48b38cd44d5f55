#pragma once
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "data/json/JsonMapper.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/persistence/LocalDataBase.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The record files: "LocalData/<record class>.bin" under the persistent data folder,
/// holding the record's JSON as UTF-16LE, DES-CBC encrypted and in Base64.
class LocalDataHandle {
public:
    static constexpr const char* m_ConfigDire = "ConfigData/";
    static constexpr const char* m_LocalDataDire = "LocalData/";
    static constexpr const char* m_ProjectConfigDire = "FrameworkConfig/";
    static constexpr const char* m_FileType = ".bin";
    static constexpr const char* BadSuffix = ".bad";

    /// Raised after each record file written.
    static engine::Delegate<void()>& onSaveData();

    /// Writes the record's file and hands the record to the cloud copy; under the review
    /// build does nothing. A file that already holds the record's text is left as it is.
    /// False when the record could not be encrypted or the file could not be written (the
    /// old one then stays), logged when `logFailure`.
    /// Waits until the file is on disk; a failure is logged once in a row of failures.
    static bool SaveData(const LocalDataBase& data, bool logFailure = true);
    /// The save pass's form of `SaveData`: hands the record's text to the writers on the
    /// thread pool and returns; what became of it is reported by `ReportWrites`. False
    /// when nothing was handed over (the record cannot be encrypted).
    static bool QueueSave(const LocalDataBase& data);
    /// Main thread: raises `onSaveData` for each queued record written since the last
    /// call and logs a failed one (once in a row of failures); a failed record is marked
    /// for `TakeWriteFailure`.
    static void ReportWrites();
    /// Waits for every write handed over, then reports them (quitting, reloading).
    static void WaitForWrites();
    /// True once after a queued write of the record `name` failed: its record must be
    /// marked changed again.
    static bool TakeWriteFailure(const std::string& name);
    /// Whether any record waits for `TakeWriteFailure`: a save pass over unchanged records
    /// then costs one look each.
    static bool AnyWriteFailure();

    /// The record of class `T` from its file in the persistent folder, else from the
    /// packaged folder, else a fresh one.
    template <class T>
    static std::shared_ptr<T> LoadData() {
        const std::string& name = NameOf<T>();
        const std::string full = RecordFullPath(name);
        if (RecordFileExists(full)) return LoadRecordFile<T>(full);
        if (auto text = ReadPackaged(RecordRelativePath(name))) return FromTextOrFresh<T>(*text, RecordRelativePath(name));
        return std::make_shared<T>();
    }
    /// The plain-JSON object "ConfigData/<class>.bin" from the data root, or a fresh one.
    template <class T>
    static std::shared_ptr<T> LoadConfig() {
        const std::string relative = std::string(m_ConfigDire) + NameOf<T>() + m_FileType;
        std::optional<std::string> text = ReadConfig(relative);
        if (!text) return std::make_shared<T>();
        try {
            if (auto object = data::JsonMapper::ToObject<T>(*text)) return std::make_shared<T>(std::move(*object));
        } catch (const data::JsonReadError& e) {
            ReportUnreadable(relative, e.what());
        }
        return std::make_shared<T>();
    }

    // The pieces the loads of the feature managers share.

    /// "LocalData/" + name + ".bin".
    static std::string RecordRelativePath(const std::string& name);
    /// The persistent data folder + "/" + the relative path.
    static std::string RecordFullPath(const std::string& name);
    /// The file, or what a save cut short before its rename left of it.
    static bool RecordFileExists(const std::string& fullPath);

    /// The record read from its file. A file that holds no record (empty, blank, null)
    /// or is neither encrypted nor plain JSON of the record is logged and moved aside to
    /// ".bad" (replacing an older one); the record then starts from the cloud copy,
    /// marked for the next save pass, or fresh.
    template <class M>
    static std::shared_ptr<M> LoadRecordFile(const std::string& fullPath) {
        if (std::optional<std::string> text = ReadRecordText(fullPath)) {
            try {
                if (auto record = FromText<M>(*text)) return record;
                SetAside(fullPath, "it holds no record");
            } catch (const data::JsonReadError& e) {
                SetAside(fullPath, e.what());
            }
        }
        if (auto cloud = LocalAndCloudMgr::Instance().CloudItemToLocal<M>()) {
            // Its file is gone: the restored record is written back.
            cloud->SaveFlag();
            return cloud;
        }
        return std::make_shared<M>();
    }
    /// The record from a file's text, decrypted when it is encrypted; null for a text
    /// that holds no object. Throws `data::JsonReadError`.
    template <class M>
    static std::shared_ptr<M> FromText(const std::string& text) {
        auto record = data::JsonMapper::ToObject<M>(LocalAndCloudMgr::Instance().Decrypt(text));
        return record ? std::make_shared<M>(std::move(*record)) : nullptr;
    }
    /// `FromText`, with a fresh record for no object or an unreadable text (logged
    /// with `source`).
    template <class M>
    static std::shared_ptr<M> FromTextOrFresh(const std::string& text, const std::string& source) {
        try {
            if (auto record = FromText<M>(text)) return record;
        } catch (const data::JsonReadError& e) {
            ReportUnreadable(source, e.what());
        }
        return std::make_shared<M>();
    }

    /// Logs a record load from `source` that ended with `error`.
    static void ReportFailedLoad(const std::string& source, std::exception_ptr error);

private:
    template <class T>
    static const std::string& NameOf() {
        static const std::string name = engine::SimpleTypeName<T>();
        return name;
    }
    /// The file's text; nothing for a missing file, and nothing after a log line for
    /// one that cannot be read.
    static std::optional<std::string> ReadRecordText(const std::string& fullPath);
    static std::optional<std::string> ReadPackaged(const std::string& relativePath);
    static std::optional<std::string> ReadConfig(const std::string& relativePath);
    static void SetAside(const std::string& fullPath, const std::string& reason);
    /// The record's file path with its folder made, its text made and given to the cloud
    /// copy; nothing under the review build, where nothing is written or copied.
    static std::optional<std::string> PrepareSave(const LocalDataBase& data, std::string& text);
    /// False after the failure line when the record cannot be encrypted.
    static bool CheckCipher(const std::string& name, const std::string& path, bool logFailure);
    static void Report(const std::string& name, bool written, const std::optional<std::string>& error, bool logFailure);
    static void ReportUnreadable(const std::string& source, const std::string& reason);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::LocalDataHandle;
