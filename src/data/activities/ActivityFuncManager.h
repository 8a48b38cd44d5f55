#pragma once
#include <map>
#include <string>

#include "data/BaseFuncManager.h"
#include "engine/core/TypeName.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

/// The base of the managers that keep an activity function's records, one per config id,
/// in the map `Records` of their save record `M`. A `Record` is made from its config id
/// and re-syncs with its config in `Init`. Main thread only.
template <class T, class M, class Record, std::map<int, Record> M::*Records>
class ActivityFuncManager : public BaseFuncManager<T, M> {
public:
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// Creates the record; one already held stays as it is, and the duplicate is logged
    /// as the manager's name + ".AddRecord Duplicate " + id.
    void AddRecord(int configId) {
        if (!this->_localData) return;
        auto& records = (*this->_localData).*Records;
        if (records.contains(configId)) {
            Log::Error(engine::SimpleTypeName<T>() + ".AddRecord Duplicate " + std::to_string(configId), LogColor::red);
            return;
        }
        records.try_emplace(configId, configId);
        this->_localData->SaveFlag();
    }
    void RemoveRecord(int configId) {
        if (this->_localData && ((*this->_localData).*Records).erase(configId) > 0) this->_localData->SaveFlag();
    }
    /// The record, or null. Valid until the record map changes.
    Record* GetRecord(int configId) {
        if (!this->_localData) return nullptr;
        auto& records = (*this->_localData).*Records;
        auto it = records.find(configId);
        return it == records.end() ? nullptr : &it->second;
    }

protected:
    /// `Init` of every record, then the save record flagged: the install's re-sync.
    void InitRecords() {
        if (!this->_localData) return;
        for (auto& [id, record] : (*this->_localData).*Records) record.Init();
        this->_localData->SaveFlag();
    }
};

}  // namespace NuvoFramework::Persistent
