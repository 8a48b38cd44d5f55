#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/battledata/BattleSkillElementBase.h"
#include "data/battledata/LevelCopies.h"

struct BattleSkillLauncherData;

/// What each bullet of a skill runs: its elements, in the order it starts them.
struct BattleSkillBulletData {
    /// Back link, set by levelling.
    BattleSkillLauncherData* OfLauncherData = nullptr;
    int _level = 0;
    std::vector<BattleSkillElementPtr> SkillElements;

    int CurLevel() const { return _level; }
    /// Writes the level into every element.
    void SetCurLevel(int level);
    void SetDataLevel(const BattleSkillBulletData& orBattleData, BattleSkillLauncherData* launcherData);
};

/// The launcher of a skill.
struct BattleSkillLauncherData {
    /// Back link, set by levelling.
    BattleSkillData* OfSkill = nullptr;
    /// The most bullets one launcher fires; a file's count outside 1 to this is refused.
    static constexpr int MaxBulletNum = 100;
    int BulletNum = 1;
    /// Fan angle in degrees; 0 or less fires every bullet in the launcher's direction.
    float LauncherAngleRange = 0;
    float LauncherSpaceTime = 0;
    /// When they differ, each interval is multiplied by a random factor between them.
    float SpaceTimeRandomMin = 1;
    float SpaceTimeRandomMax = 1;
    /// Above 0: the launcher ends itself after this many seconds.
    float DestroyTime = -1;
    int _level = 0;
    BattleSkillBulletData SkillBullet;

    int CurLevel() const { return _level; }
    void SetCurLevel(int level);
    void SetDataLevel(const BattleSkillLauncherData& orData, BattleSkillData* parentSkill);
    /// Takes the members `l` gives and links the bullet and its elements to this
    /// launcher; `OfSkill` is left to the owner.
    void Read(const data::JsonValue& l, const std::string& source);
    data::JsonValue ToJson() const;
};

/// One active skill as its file "Config/BattleSkillData/<id>.bin" describes it. The
/// loaded master is shared and never written; per-star copies come from `CopyData` and
/// go back with `Recovery`. Not copyable: the back links point inside the object.
class BattleSkillData : public LevelCopies<BattleSkillData> {
public:
    BattleSkillData() = default;
    BattleSkillData(const BattleSkillData&) = delete;
    BattleSkillData& operator=(const BattleSkillData&) = delete;

    static std::shared_ptr<BattleSkillData> FromJson(const data::JsonValue& json, const std::string& source);
    /// The chain checks of every element of the bullet (`BattleElementData::CheckChain`),
    /// once, when the file is read: not on the copies, which are read again from this one.
    void CheckChains();
    data::JsonValue ToJson() const;

    int PoolKey() const { return ConfigId; }
    /// A copy of an unlevelled, unused copy, for the pool; its links point inside itself.
    std::shared_ptr<BattleSkillData> CopyOfSeed() const;
    int CurLevel() const { return _level; }
    /// Cascades a changed level to the launcher, its bullet and every element.
    void SetCurLevel(int level);
    /// The cool-down for the level, then the launcher, bullet and elements from the
    /// master's at the same places; `UpDesList` collects their level texts in order.
    void SetDataLevel(const BattleSkillData& database, int aLevel);
    void AddUpDes(const std::string& text) { UpDesList.push_back(text); }
    void AddUpDes(const std::vector<std::string>& texts) { UpDesList.insert(UpDesList.end(), texts.begin(), texts.end()); }

    std::string Des;
    int ConfigId = 0;
    int _level = 0;
    float SkillSpceTimeRota = 0;
    float SkillSpceTime = 1;
    bool IsDestroyFloorFromDie = true;
    std::vector<std::string> UpDesList;
    /// The character the copy was made for; buffs it creates are credited to it.
    int FromID = 0;
    BattleSkillLauncherData LauncherData;
};
