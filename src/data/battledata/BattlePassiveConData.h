#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/battledata/BattleElementData.h"
#include "data/battledata/LevelCopies.h"

/// One passive skill's conditions, from "Config/PassiveConData/<id>.bin": all of the AND
/// list and one of the OR list must hold. Copies per level as `BattleSkillData`.
class BattlePassiveConData : public LevelCopies<BattlePassiveConData> {
public:
    static std::shared_ptr<BattlePassiveConData> FromJson(const data::JsonValue& json, const std::string& source);
    data::JsonValue ToJson() const;

    int PoolKey() const { return ConfigId; }
    int CurLevel() const { return _level; }
    void SetCurLevel(int level);
    void SetDataLevel(const BattlePassiveConData& database, int aLevel);

    std::string Des;
    int ConfigId = 0;
    std::vector<BattleElementPtr> ConBaseAndList;
    std::vector<BattleElementPtr> ConBaseOrList;
    int _level = 0;
    std::vector<std::string> UpDesList;
    int FromID = 0;
};
