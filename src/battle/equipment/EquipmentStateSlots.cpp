#include "battle/equipment/EquipmentStateSlots.h"

#include "battle/equipment/EquipmentCheckS.h"
#include "battle/equipment/EquipmentStatS.h"
#include "battle/equipment/EquipmentStateTable.h"
#include "battle/equipment/EquipmentTimerS.h"

void EquipmentStateSlots::Regist() {
    EquipmentCheckS::RegistAll();
    EquipmentStateTable::Regist<UpdateNSeconsEquipmentS>("UpdateNSeconsEquipmentS");
    EquipmentStateTable::Regist<UpdateNSeconsOtherEquipmentS>("UpdateNSeconsOtherEquipmentS");
    EquipmentStatS::RegistAll();
}
