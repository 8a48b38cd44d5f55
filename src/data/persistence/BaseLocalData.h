#pragma once
#include "engine/core/Routine.h"

class LocalDataManager;

/// A piece of static data the local data layer prepares at start-up. Made through
/// `LocalDataManager::Create`, which lists it.
class BaseLocalData {
public:
    explicit BaseLocalData(LocalDataManager& manager) : _staticMng(&manager) {}
    virtual ~BaseLocalData() = default;
    BaseLocalData(const BaseLocalData&) = delete;
    BaseLocalData& operator=(const BaseLocalData&) = delete;

    LocalDataManager* staticMng() const { return _staticMng; }
    virtual engine::Routine Load() = 0;
    /// Leaves the manager's list and forgets the manager.
    void Dispose();

private:
    LocalDataManager* _staticMng;
};
