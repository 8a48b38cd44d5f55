#include "battle/equipment/EquipmentActionRun.h"

#include "data/battledata/EquipmentAction.h"

namespace EquipmentActionRun {
void Start(EquipmentAction& action, PlayerContr*) { action.m_isStart = true; }
void End(EquipmentAction& action) { action.m_isStart = false; }
}  // namespace EquipmentActionRun
