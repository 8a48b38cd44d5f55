#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/battledata/BattleElementData.h"
#include "data/battledata/LevelCopies.h"

/// One battle buff from "Config/BuffData/<id>.bin": timing, stacking rules, the state it
/// puts on its host and its three element lists. Copies per level as `BattleSkillData`;
/// the level rules of the timing values come with the buff runtime.
class BuffData : public LevelCopies<BuffData> {
public:
    static std::shared_ptr<BuffData> FromJson(const data::JsonValue& json, const std::string& source);
    data::JsonValue ToJson() const;

    int PoolKey() const { return BuffID; }
    int CurLevel() const { return _level; }
    void SetCurLevel(int level);
    void SetDataLevel(const BuffData& database, int aLevel);

    std::string Des;
    int BuffID = 0;
    bool IsShowLifeTime = false;
    bool IsShowSpaceTime = false;
    int _level = 0;
    std::vector<std::string> UpDesList;
    int FromID = 0;
    int Order = 0;
    int State = 0;         // `CharacterState`
    int IDEqualTP = 0;     // `BuffAddIDEqualTP`
    int OrderEqualTP = 0;  // `BuffAddOrderEqualTP`
    float LifeTimeUpCoefficient = 0;
    float LifeTime = 0;
    float SpaceTimeCoefficient = 0;
    float SpaceTime = 0;
    std::vector<BattleElementPtr> ElementIniteArray;
    std::vector<BattleElementPtr> ElementLoopArray;
    std::vector<BattleElementPtr> ElementEndArray;
};
