/*
 * Specialises the shared battle data cache for passive skill data, adding only the folder handed
 * to the base.
 */
#pragma once
#include "data/battledata/BattleDataEditorDic.h"
#include "data/battledata/BattlePassiveConData.h"

/// The cache of the files "Config/PassiveConData/<id>.bin".
class PassiveSkillEditorDic : public BattleDataEditorDic<BattlePassiveConData> {
public:
    static constexpr const char* Folder = "Config/PassiveConData/";
    PassiveSkillEditorDic() : BattleDataEditorDic(Folder) {}
};
