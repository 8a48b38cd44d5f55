#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/battledata/BattleElementData.h"
#include "data/battledata/LevelCopies.h"

/// What each bullet of a skill runs: its elements, in the order it starts them.
struct BattleSkillBulletData {
    int _level = 0;
    std::vector<BattleElementPtr> SkillElements;
};

/// The launcher of a skill.
struct BattleSkillLauncherData {
    int BulletNum = 1;
    float LauncherAngleRange = 0;
    float LauncherSpaceTime = 0;
    float SpaceTimeRandomMin = 1;
    float SpaceTimeRandomMax = 1;
    float DestroyTime = -1;
    int _level = 0;
    BattleSkillBulletData SkillBullet;
};

/// One active skill as its file "Config/BattleSkillData/<id>.bin" describes it. The
/// loaded master is shared; per-star copies come from `CopyData` and go back with
/// `Recovery`.
class BattleSkillData : public LevelCopies<BattleSkillData> {
public:
    static std::shared_ptr<BattleSkillData> FromJson(const data::JsonValue& json, const std::string& source);
    data::JsonValue ToJson() const;

    int PoolKey() const { return ConfigId; }
    int CurLevel() const { return _level; }
    /// Cascades to the launcher, its bullet and every element.
    void SetCurLevel(int level);
    /// The cool-down for the level and the elements' level values.
    void SetDataLevel(const BattleSkillData& database, int aLevel);

    std::string Des;
    int ConfigId = 0;
    int _level = 0;
    float SkillSpceTimeRota = 0;
    float SkillSpceTime = 1;
    bool IsDestroyFloorFromDie = true;
    std::vector<std::string> UpDesList;
    int FromID = 0;
    BattleSkillLauncherData LauncherData;
};
