#pragma once
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "data/DataManager.h"
#include "data/IFuncDataManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/persistence/LocalDataHandle.h"
#include "framework/Singleton.h"
#include "platform/ZarnetConfig.h"

namespace NuvoFramework::Persistent {

/// The base of every feature data manager: `T` is the manager itself, `M` its record.
/// The manager is a singleton made on first access under a per-type lock; its record
/// is none until the registry's load sets it, then always present. The record loads on
/// a worker thread under `_lock`; everything else is on the main thread.
template <class T, class M>
class BaseFuncManager : public NuvoFramework::Singleton::Singleton<T>, public IFuncDataManager {
public:
    M* LocalData() const { return _localData.get(); }

    /// A local file: a worker load action (the cloud copy wins under the review build).
    /// No local file: the registry looks in the data root and calls `OnLoadEnd`.
    void LoadRegister() final {
        LoadRegisterOther();
        const std::string relative = LocalDataHandle::RecordRelativePath(RecordName());
        const std::string full = LocalDataHandle::RecordFullPath(RecordName());
        DataManager& registry = DataManager::Instance();
        if (LocalDataHandle::RecordFileExists(full)) {
            loadPath = full;
            registry.LoadActionList.push_back([this, full] { LoadLocal(full); });
        } else {
            loadPath = relative;
            registry.LoadOneDataEndStr.Add(this, &BaseFuncManager::OnLoadEnd);
            registry.WebLoadDataPathList.push_back(relative);
        }
    }
    LocalDataBase* GetData() final { return _localData.get(); }
    /// The local file is not consulted; the new record is not marked changed.
    void SwitchToCloudData() final {
        auto cloud = LocalAndCloudMgr::Instance().CloudItemToLocal<M>();
        _localData = cloud ? std::move(cloud) : std::make_shared<M>();
    }

protected:
    /// Called first by `LoadRegister`.
    virtual void LoadRegisterOther() {}

    std::shared_ptr<M> _localData;

private:
    static const std::string& RecordName() {
        static const std::string name = engine::SimpleTypeName<M>();
        return name;
    }

    void LoadLocal(const std::string& full) {
        std::lock_guard lock(_lock);
        try {
            if (ZarnetConfig::Instance().isReviewVersion) {
                if (auto cloud = LocalAndCloudMgr::Instance().CloudItemToLocal<M>()) {
                    _localData = std::move(cloud);
                    return;
                }
            }
            _localData = LocalDataHandle::LoadRecordFile<M>(full);
        } catch (...) {
            RecoverFailedLoad(full, std::current_exception());
        }
    }

    /// Shared by every manager without a local file; only its own path concerns it.
    void OnLoadEnd(const std::string& path, const std::optional<std::string>& content) {
        if (path != loadPath) return;
        std::lock_guard lock(_lock);
        try {
            if (auto cloud = LocalAndCloudMgr::Instance().CloudItemToLocal<M>()) _localData = std::move(cloud);
            else if (content) _localData = LocalDataHandle::FromTextOrFresh<M>(*content, path);
            else _localData = std::make_shared<M>();
        } catch (...) {
            RecoverFailedLoad(path, std::current_exception());
        }
    }

    /// A load that failed must not leave the manager without a record (start-up waits
    /// for every one): the cloud copy, else a fresh record. Called under `_lock`.
    void RecoverFailedLoad(const std::string& source, std::exception_ptr error) {
        LocalDataHandle::ReportFailedLoad(source, error);
        try {
            if (auto cloud = LocalAndCloudMgr::Instance().CloudItemToLocal<M>()) {
                _localData = std::move(cloud);
                return;
            }
        } catch (...) {
        }
        _localData = std::make_shared<M>();
    }

    std::string loadPath;
    static inline std::mutex _lock;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::BaseFuncManager;
