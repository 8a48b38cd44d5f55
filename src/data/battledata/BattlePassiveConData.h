#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/battledata/BattleElementData.h"
#include "data/battledata/LevelDataPool.h"

/// One passive skill's conditions, from "Config/PassiveConData/<id>.bin": all of the AND
/// list and one of the OR list must hold. Copies per level as `BattleSkillData`.
class BattlePassiveConData {
public:
    static std::shared_ptr<BattlePassiveConData> FromJson(const data::JsonValue& json, const std::string& source);
    data::JsonValue ToJson() const;

    static std::shared_ptr<BattlePassiveConData> CopyData(const std::shared_ptr<BattlePassiveConData>& data, int aStar,
                                                          int aFromID) {
        return LevelDataPool<BattlePassiveConData>::CopyData(data, aStar, aFromID);
    }
    static void Recovery(const std::shared_ptr<BattlePassiveConData>& data) {
        LevelDataPool<BattlePassiveConData>::Recovery(data);
    }

    int PoolKey() const { return ConfigId; }
    int CurLevel() const { return _level; }
    void SetCurLevel(int level);
    std::shared_ptr<BattlePassiveConData> Clone() const { return FromJson(ToJson(), source); }
    void SetDataLevel(const BattlePassiveConData& database, int aLevel);

    std::string Des;
    int ConfigId = 0;
    std::vector<BattleElementPtr> ConBaseAndList;
    std::vector<BattleElementPtr> ConBaseOrList;
    int _level = 0;
    std::vector<std::string> UpDesList;
    int FromID = 0;

private:
    std::string source;
};
