#pragma once
#include "data/persistence/LocalDataBase.h"

namespace NuvoFramework::Persistent {

/// The life cycle the data registry drives every feature manager through.
class IFuncDataManager {
public:
    virtual ~IFuncDataManager() = default;

    /// Once per start, after loading, upgrade and first-run set-up: subscribe and build
    /// caches; every other record is loaded by then.
    virtual void Install() = 0;
    /// At a restart: drop what `Install` subscribed. The record stays.
    virtual void Uninstall() = 0;
    /// Once in the life of a save, on its first start: first-run values that depend on
    /// configuration, then `SaveFlag`.
    virtual void FirstIniteData() = 0;
    /// After the build's resource version changed: every migration, idempotently, then
    /// `SaveFlag` when the record changed.
    virtual void UpVersion() = 0;
    /// Registers the record's load with the registry.
    virtual void LoadRegister() = 0;
    virtual LocalDataBase* GetData() = 0;
    /// The record becomes its cloud copy, or a fresh one when the cloud has none.
    virtual void SwitchToCloudData() = 0;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::IFuncDataManager;
