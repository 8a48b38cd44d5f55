#pragma once
#include <memory>

#include "data/BaseFuncManager.h"
#include "data/battledata/EquipmentEditorDic.h"

namespace NuvoFramework::Persistent {

/// Saved with no members.
struct EquipmentLocalData : LocalDataRecord<EquipmentLocalData> {
    using Self = EquipmentLocalData;
    HD_JSON_FIELDS()
};

/// Fronts the equipment skill data files.
class EquipmentManager : public BaseFuncManager<EquipmentManager, EquipmentLocalData> {
public:
    void Install() override {}
    void Uninstall() override {}
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The cached object itself, shared by every role that starts it.
    std::shared_ptr<EquipmentAction> GetEquipmentAction(int id) { return m_EquipmentActionDataDic.Item(id); }

    EquipmentEditorDic m_EquipmentActionDataDic;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::EquipmentLocalData;
using NuvoFramework::Persistent::EquipmentManager;
