/*
 * Fills the state table with factories. The check and stat kinds come in through their own
 * RegistAll, the rest are bound here, each under a string equal to its class name. A data file
 * must give that string as its $type; for the names bound here a repeated call changes nothing.
 */
#include "battle/equipment/EquipmentStateSlots.h"

#include "battle/equipment/EquipmentBlackboardS.h"
#include "battle/equipment/EquipmentCheckS.h"
#include "battle/equipment/EquipmentDataS.h"
#include "battle/equipment/EquipmentStatS.h"
#include "battle/equipment/EquipmentStateTable.h"
#include "battle/equipment/EquipmentTimerS.h"

void EquipmentStateSlots::Regist() {
    EquipmentCheckS::RegistAll();
    EquipmentStateTable::Regist<UpdateNSeconsEquipmentS>("UpdateNSeconsEquipmentS");
    EquipmentStateTable::Regist<UpdateNSeconsOtherEquipmentS>("UpdateNSeconsOtherEquipmentS");
    EquipmentStateTable::Regist<AddAttributeEquipmentS>("AddAttributeEquipmentS");
    EquipmentStateTable::Regist<SetAttributeEquipmentS>("SetAttributeEquipmentS");
    EquipmentStatS::RegistAll();
    EquipmentStateTable::Regist<SkillNotStopEquipmentS>("SkillNotStopEquipmentS");
    EquipmentStateTable::Regist<SetBuffElementDataEquipmentS>("SetBuffElementDataEquipmentS");
    EquipmentStateTable::Regist<SetSkillElementDataEquipmentS>("SetSkillElementDataEquipmentS");
}
