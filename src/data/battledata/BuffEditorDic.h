/*
 * Binds the generic file cache to `BuffData` and one folder; loading is left to the base.
 */
#pragma once
#include "data/battledata/BattleDataEditorDic.h"
#include "data/battledata/BuffData.h"

/// The cache of the files "Config/BuffData/<id>.bin".
class BuffEditorDic : public BattleDataEditorDic<BuffData> {
public:
    static constexpr const char* Folder = "Config/BuffData/";
    BuffEditorDic() : BattleDataEditorDic(Folder) {}
};
