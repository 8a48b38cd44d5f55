#pragma once
#include <memory>
#include <vector>

class EquipmentAction;
class EquipmentSM;

/// The machines of one equipment entry; they run side by side, visited in list order.
class EquipmentEntry {
public:
    std::vector<std::shared_ptr<EquipmentSM>> m_smList;

    void Start(EquipmentAction& action);
    void End();
    void Update();
    void Pause();
    void Resume();
};
