#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "data/persistence/BaseLocalData.h"
#include "engine/core/Routine.h"
#include "framework/Singleton.h"

/// The local data layer: the static data installed before any record loads. In this
/// game it holds one JSON config data object, which registers the JSON converters.
class LocalDataManager : public NuvoFramework::Singleton::Singleton<LocalDataManager> {
public:
    std::vector<std::shared_ptr<BaseLocalData>> LocalDataList;
    bool IsInstallEnd = false;
    /// Never set by the game; cleared on uninstall.
    std::function<engine::Routine(LocalDataManager&)> InstallEventHandler;

    /// Makes a data object of this manager and lists it.
    template <class T>
    std::shared_ptr<T> Create() {
        auto made = std::make_shared<T>(*this);
        LocalDataList.push_back(made);
        return made;
    }
    void Remove(const BaseLocalData& data);

    /// Registers the converters, then waits a frame; start-up waits for `IsInstallEnd`.
    engine::Routine Install();
    /// At a restart: disposes the objects from the last to the first.
    void Uninstall();
};

HD_SINGLETON_EXTERN(LocalDataManager);
