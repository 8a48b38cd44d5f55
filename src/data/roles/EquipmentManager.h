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

    /// A new stopped instance of the action for one role, who keeps it while it needs it;
    /// null when the file cannot be read. The cached file object is never started.
    std::shared_ptr<EquipmentAction> GetEquipmentAction(int id) {
        std::shared_ptr<EquipmentAction> loaded = m_EquipmentActionDataDic.Item(id);
        return loaded ? loaded->NewInstance() : nullptr;
    }

    EquipmentEditorDic m_EquipmentActionDataDic;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::EquipmentLocalData;
using NuvoFramework::Persistent::EquipmentManager;
