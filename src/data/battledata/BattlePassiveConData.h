#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/battledata/BattleConBaseData.h"
#include "data/battledata/LevelCopies.h"

/// One passive skill's conditions, from "Config/PassiveConData/<id>.bin": all of the AND
/// list and one of the OR list must hold. Copies per level as `BattleSkillData`; not
/// copyable, since the conditions link back to it.
class BattlePassiveConData : public LevelCopies<BattlePassiveConData> {
public:
    BattlePassiveConData() = default;
    BattlePassiveConData(const BattlePassiveConData&) = delete;
    BattlePassiveConData& operator=(const BattlePassiveConData&) = delete;

    static std::shared_ptr<BattlePassiveConData> FromJson(const data::JsonValue& json, const std::string& source);
    data::JsonValue ToJson() const;

    int PoolKey() const { return ConfigId; }
    int CurLevel() const { return _level; }
    /// Writes the level into every condition of both lists.
    void SetCurLevel(int level);
    void SetDataLevel(const BattlePassiveConData& database, int aLevel);
    void AddUpDes(const std::string& text) { UpDesList.push_back(text); }
    void AddUpDes(const std::vector<std::string>& texts) { UpDesList.insert(UpDesList.end(), texts.begin(), texts.end()); }

    std::string Des;
    int ConfigId = 0;
    std::vector<BattleConBasePtr> ConBaseAndList;
    std::vector<BattleConBasePtr> ConBaseOrList;
    int _level = 0;
    std::vector<std::string> UpDesList;
    int FromID = 0;
};
