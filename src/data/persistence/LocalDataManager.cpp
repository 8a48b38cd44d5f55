/*
 * Install empties the list, puts one JSON config object in it and raises the flag that start-up
 * waits for once that object's load has ended; Uninstall disposes and drops whatever is listed.
 */
#include "data/persistence/LocalDataManager.h"

#include <algorithm>

#include "data/json/JsonConfigData.h"
#include "framework/Log.h"

void LocalDataManager::Remove(const BaseLocalData& data) {
    std::erase_if(LocalDataList, [&data](const auto& item) { return item.get() == &data; });
}

engine::Routine LocalDataManager::Install() {
    Log::Info("LocalDataManager.Install  Start", LogColor::green);
    IsInstallEnd = false;
    LocalDataList.clear();
    // Held here too: the routine must outlive an uninstall that empties the list.
    std::shared_ptr<JsonConfigData> json = Create<JsonConfigData>();
    co_await json->Load();
    IsInstallEnd = true;
    Log::Info("LocalDataManager.Install  End", LogColor::green);
}

void LocalDataManager::Uninstall() {
    // The loop walks a copy, so a Dispose that leads back to Remove can't invalidate its
    // iterators, and the objects stay alive until the loop is through.
    const auto list = LocalDataList;
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->Dispose();
    LocalDataList.clear();
    InstallEventHandler = nullptr;
}

HD_SINGLETON_INSTANTIATE(LocalDataManager);
