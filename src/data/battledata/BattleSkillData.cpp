#include "data/battledata/BattleSkillData.h"

#include <cmath>

#include "data/battledata/BattleElementRegistry.h"

std::shared_ptr<BattleSkillData> BattleSkillData::FromJson(const data::JsonValue& json, const std::string& source) {
    auto d = std::make_shared<BattleSkillData>();
    d->source = source;
    d->Des = json.value("Des", d->Des);
    d->ConfigId = json.value("ConfigId", d->ConfigId);
    d->_level = json.value("_level", d->_level);
    d->SkillSpceTimeRota = json.value("SkillSpceTimeRota", d->SkillSpceTimeRota);
    d->SkillSpceTime = json.value("SkillSpceTime", d->SkillSpceTime);
    d->IsDestroyFloorFromDie = json.value("IsDestroyFloorFromDie", d->IsDestroyFloorFromDie);
    d->FromID = json.value("FromID", d->FromID);
    if (const auto* l = BattleElementRegistry::Member(json, "LauncherData"); l && l->is_object()) {
        BattleSkillLauncherData& ld = d->LauncherData;
        ld.BulletNum = l->value("BulletNum", ld.BulletNum);
        ld.LauncherAngleRange = l->value("LauncherAngleRange", ld.LauncherAngleRange);
        ld.LauncherSpaceTime = l->value("LauncherSpaceTime", ld.LauncherSpaceTime);
        ld.SpaceTimeRandomMin = l->value("SpaceTimeRandomMin", ld.SpaceTimeRandomMin);
        ld.SpaceTimeRandomMax = l->value("SpaceTimeRandomMax", ld.SpaceTimeRandomMax);
        ld.DestroyTime = l->value("DestroyTime", ld.DestroyTime);
        ld._level = l->value("_level", ld._level);
        if (const auto* b = BattleElementRegistry::Member(*l, "SkillBullet"); b && b->is_object()) {
            ld.SkillBullet._level = b->value("_level", ld.SkillBullet._level);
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
