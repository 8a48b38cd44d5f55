/*
 * Specialises the shared battle data cache for equipment actions, adding only the folder handed to
 * the base.
 */
#pragma once
#include "data/battledata/BattleDataEditorDic.h"
#include "data/battledata/EquipmentAction.h"

/// The cache of the files "Config/EquipmentData/<id>.bin".
class EquipmentEditorDic : public BattleDataEditorDic<EquipmentAction> {
public:
    static constexpr const char* Folder = "Config/EquipmentData/";
    EquipmentEditorDic() : BattleDataEditorDic(Folder) {}
};
