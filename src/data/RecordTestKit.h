#pragma once
#include "data/BaseFuncManager.h"
#include "data/persistence/LocalDataBase.h"

namespace NuvoFramework::Persistent {

/// A manager whose life-cycle steps do nothing: only its record counts in the test.
template <class T, class M>
class RecordOnlyManager : public BaseFuncManager<T, M> {
public:
    void Install() override {}
    void Uninstall() override {}
    void FirstIniteData() override {}
    void UpVersion() override {}
};

}  // namespace NuvoFramework::Persistent

/// Three record kinds of one version number each, for the writer's tests.
namespace record_test {

using NuvoFramework::Persistent::LocalDataRecord;

struct CoinsLocalData : LocalDataRecord<CoinsLocalData> {
    using Self = CoinsLocalData;
    int m_version = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(m_version))
};
struct GemsLocalData : LocalDataRecord<GemsLocalData> {
    using Self = GemsLocalData;
    int m_version = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(m_version))
};
struct KeysLocalData : LocalDataRecord<KeysLocalData> {
    using Self = KeysLocalData;
    int m_version = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(m_version))
};

}  // namespace record_test
