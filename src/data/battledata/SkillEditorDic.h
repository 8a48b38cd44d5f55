/*
 * Specialises the shared battle data cache for battle skills, adding only the folder handed to the
 * base.
 */
#pragma once
#include "data/battledata/BattleDataEditorDic.h"
#include "data/battledata/BattleSkillData.h"

/// The cache of the files "Config/BattleSkillData/<id>.bin".
class SkillEditorDic : public BattleDataEditorDic<BattleSkillData> {
public:
    static constexpr const char* Folder = "Config/BattleSkillData/";
    SkillEditorDic() : BattleDataEditorDic(Folder) {}
};
