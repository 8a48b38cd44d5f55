#include "data/battledata/BattleSkillData.h"

#include <cmath>

#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleElementRegistry.h"

std::shared_ptr<BattleSkillData> BattleSkillData::FromJson(const data::JsonValue& json, const std::string& source) {
    auto d = std::make_shared<BattleSkillData>();
    d->source = source;
    BattleDataValue::Read(json, "Des", d->Des, source);
    BattleDataValue::Read(json, "ConfigId", d->ConfigId, source);
    BattleDataValue::Read(json, "_level", d->_level, source);
    BattleDataValue::Read(json, "SkillSpceTimeRota", d->SkillSpceTimeRota, source);
    BattleDataValue::Read(json, "SkillSpceTime", d->SkillSpceTime, source);
    BattleDataValue::Read(json, "IsDestroyFloorFromDie", d->IsDestroyFloorFromDie, source);
    BattleDataValue::Read(json, "FromID", d->FromID, source);
    if (const auto* l = BattleElementRegistry::Member(json, "LauncherData"); l && l->is_object()) {
        BattleSkillLauncherData& ld = d->LauncherData;
        BattleDataValue::Read(*l, "BulletNum", ld.BulletNum, source);
        BattleDataValue::Read(*l, "LauncherAngleRange", ld.LauncherAngleRange, source);
        BattleDataValue::Read(*l, "LauncherSpaceTime", ld.LauncherSpaceTime, source);
        BattleDataValue::Read(*l, "SpaceTimeRandomMin", ld.SpaceTimeRandomMin, source);
        BattleDataValue::Read(*l, "SpaceTimeRandomMax", ld.SpaceTimeRandomMax, source);
        BattleDataValue::Read(*l, "DestroyTime", ld.DestroyTime, source);
        BattleDataValue::Read(*l, "_level", ld._level, source);
        if (const auto* b = BattleElementRegistry::Member(*l, "SkillBullet"); b && b->is_object()) {
            BattleDataValue::Read(*b, "_level", ld.SkillBullet._level, source);
            ld.SkillBullet.SkillElements = BattleElementRegistry::ReadList(BattleElementRegistry::Member(*b, "SkillElements"), source);
        }
    }
    return d;
}

data::JsonValue BattleSkillData::ToJson() const {
    const BattleSkillLauncherData& ld = LauncherData;
    data::JsonValue bullet = {{"_level", ld.SkillBullet._level},
                              {"SkillElements", BattleElementRegistry::WriteList(ld.SkillBullet.SkillElements)}};
    data::JsonValue launcher = {{"BulletNum", ld.BulletNum},
                                {"LauncherAngleRange", ld.LauncherAngleRange},
                                {"LauncherSpaceTime", ld.LauncherSpaceTime},
                                {"SpaceTimeRandomMin", ld.SpaceTimeRandomMin},
                                {"SpaceTimeRandomMax", ld.SpaceTimeRandomMax},
                                {"DestroyTime", ld.DestroyTime},
                                {"_level", ld._level},
                                {"SkillBullet", std::move(bullet)}};
    return {{"Des", Des},
            {"ConfigId", ConfigId},
            {"_level", _level},
            {"SkillSpceTimeRota", SkillSpceTimeRota},
            {"SkillSpceTime", SkillSpceTime},
            {"IsDestroyFloorFromDie", IsDestroyFloorFromDie},
            {"UpDesList", UpDesList},
            {"FromID", FromID},
            {"LauncherData", std::move(launcher)}};
}

void BattleSkillData::SetCurLevel(int level) {
    if (_level == level) return;
    _level = level;
    LauncherData._level = level;
    LauncherData.SkillBullet._level = level;
    for (auto& element : LauncherData.SkillBullet.SkillElements) element->CurLevel = level;
}

void BattleSkillData::SetDataLevel(const BattleSkillData& database, int aLevel) {
    UpDesList.clear();
    SetCurLevel(aLevel);
    SkillSpceTime = database.SkillSpceTime / (SkillSpceTimeRota * static_cast<float>(aLevel) + 1);
    if (SkillSpceTimeRota != 0) UpDesList.push_back(std::to_string(static_cast<int>(std::ceil(SkillSpceTime))));
    BattleElementRegistry::SetListLevel(LauncherData.SkillBullet.SkillElements,
                                        database.LauncherData.SkillBullet.SkillElements, aLevel);
}
