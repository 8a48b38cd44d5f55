/*
 * Turns a parsed skill file into a master, makes unlevelled copies and computes a copy's values
 * for a level. Calls go down from skill to launcher, bullet and elements, while level texts travel
 * back up from an element to the skill through raw back links. Those links point inside the owning
 * object, so reading, copying and levelling each set them. The level reaches the elements before
 * their own levelling runs, because they may compute from it.
 */
#include "data/battledata/BattleSkillData.h"

#include <cmath>

#include "data/battledata/BattleDataFile.h"
#include "data/battledata/BattleDataMembers.h"
#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleElementRegistry.h"

namespace {

void ReadBullet(const data::JsonValue& b, BattleSkillBulletData& bullet, const std::string& source) {
    bullet.SkillElements = BattleElementRegistry::ReadListOf<BattleSkillElementBase>(
        BattleElementRegistry::Member(b, "SkillElements"), source);
}

}  // namespace

std::shared_ptr<BattleSkillData> BattleSkillData::FromJson(const data::JsonValue& json, const std::string& source) {
    auto d = std::make_shared<BattleSkillData>();
    d->source = source;
    BattleDataValue::Read(json, "Des", d->Des, source);
    BattleDataValue::Read(json, "ConfigId", d->ConfigId, source);
    // Levels, level texts and the source id are run-time values; a file's are ignored.
    ReadBattleMembers(json, source, "SkillSpceTimeRota", d->SkillSpceTimeRota, "SkillSpceTime", d->SkillSpceTime,
                                    "IsDestroyFloorFromDie", d->IsDestroyFloorFromDie);
    if (const auto* l = BattleElementRegistry::Member(json, "LauncherData"); l && l->is_object())
        d->LauncherData.Read(*l, source);
    else
        BattleDataFile::ReportMissingMember(source, "LauncherData");
    // The links inside one object are fixed; only a copy's levels change.
    d->LauncherData.OfSkill = d.get();
    // `Read` sets this link too, but it does not run when the file has no `LauncherData` object.
    d->LauncherData.SkillBullet.OfLauncherData = &d->LauncherData;
    return d;
}

void BattleSkillData::CheckChains() {
    const auto& elements = LauncherData.SkillBullet.SkillElements;
    // Gathered before the loop below, so that each check is handed the numbers of the whole list,
    // later elements included.
    std::vector<int> numbers;
    numbers.reserve(elements.size());
    for (const BattleSkillElementPtr& element : elements) numbers.push_back(element->Idx);
    for (std::size_t i = 0; i < elements.size(); ++i)
        elements[i]->CheckChain({source, "SkillElements", i, elements.size(), numbers});
}

std::shared_ptr<BattleSkillData> BattleSkillData::CopyOfSeed() const {
    auto copy = std::make_shared<BattleSkillData>();
    // Copy assignment of the class is deleted, so the base part is assigned through a cast and the
    // members one by one. A member added to the class must be added here too, or pool copies keep
    // its default.
    static_cast<LevelCopies&>(*copy) = *this;
    copy->Des = Des;
    copy->ConfigId = ConfigId;
    copy->_level = _level;
    copy->SkillSpceTimeRota = SkillSpceTimeRota;
    copy->SkillSpceTime = SkillSpceTime;
    copy->IsDestroyFloorFromDie = IsDestroyFloorFromDie;
    copy->UpDesList = UpDesList;
    copy->FromID = FromID;
    // This copies the element pointers, not the elements, and brings along links into the source
    // object; the lines below replace both.
    copy->LauncherData = LauncherData;
    copy->LauncherData.OfSkill = copy.get();
    BattleSkillBulletData& bullet = copy->LauncherData.SkillBullet;
    bullet.OfLauncherData = &copy->LauncherData;
    for (BattleSkillElementPtr& element : bullet.SkillElements) {
        element = std::dynamic_pointer_cast<BattleSkillElementBase>(BattleElementRegistry::CopyUnused(*element, source));
        // One failed element gives up the whole copy, since the remaining entries would still be
        // shared with this object.
        if (!element) return nullptr;
        element->BulletData = &bullet;
    }
    return copy;
}

void BattleSkillLauncherData::Read(const data::JsonValue& l, const std::string& source) {
    BattleDataValue::ReadCount(l, "BulletNum", BulletNum, source, MaxBulletNum);
    ReadBattleMembers(l, source, "LauncherAngleRange", LauncherAngleRange,
                                 "LauncherSpaceTime", LauncherSpaceTime,
                                 "SpaceTimeRandomMin", SpaceTimeRandomMin,
                                 "SpaceTimeRandomMax", SpaceTimeRandomMax, "DestroyTime", DestroyTime);
    if (const auto* b = BattleElementRegistry::Member(l, "SkillBullet"); b && b->is_object())
        ReadBullet(*b, SkillBullet, source);
    SkillBullet.OfLauncherData = this;
    for (auto& element : SkillBullet.SkillElements) element->BulletData = &SkillBullet;
}

data::JsonValue BattleSkillLauncherData::ToJson() const {
    data::JsonValue bullet = {{"_level", SkillBullet._level},
                              {"SkillElements", BattleElementRegistry::WriteListOf(SkillBullet.SkillElements)}};
    return {{"BulletNum", BulletNum},
            {"LauncherAngleRange", LauncherAngleRange},
            {"LauncherSpaceTime", LauncherSpaceTime},
            {"SpaceTimeRandomMin", SpaceTimeRandomMin},
            {"SpaceTimeRandomMax", SpaceTimeRandomMax},
            {"DestroyTime", DestroyTime},
            {"_level", _level},
            {"SkillBullet", std::move(bullet)}};
}

data::JsonValue BattleSkillData::ToJson() const {
    return {{"Des", Des},
            {"ConfigId", ConfigId},
            {"_level", _level},
            {"SkillSpceTimeRota", SkillSpceTimeRota},
            {"SkillSpceTime", SkillSpceTime},
            {"IsDestroyFloorFromDie", IsDestroyFloorFromDie},
            {"UpDesList", UpDesList},
            {"FromID", FromID},
            {"LauncherData", LauncherData.ToJson()}};
}

void BattleSkillBulletData::SetCurLevel(int level) {
    _level = level;
    for (auto& element : SkillElements) element->CurLevel = level;
}

void BattleSkillBulletData::SetDataLevel(const BattleSkillBulletData& orBattleData,
                                         BattleSkillLauncherData* launcherData) {
    OfLauncherData = launcherData;
    for (std::size_t i = 0; i < orBattleData.SkillElements.size() && i < SkillElements.size(); ++i) {
        // Elements pair with the master's by index. The link must be set before the element levels
        // itself, because `AddUpDes` finds the skill through it and drops the text when a link is
        // null.
        SkillElements[i]->BulletData = this;
        SkillElements[i]->SetDataLevel(*orBattleData.SkillElements[i]);
    }
}

void BattleSkillLauncherData::SetCurLevel(int level) {
    if (_level == level) return;
    _level = level;
    SkillBullet.SetCurLevel(level);
}

void BattleSkillLauncherData::SetDataLevel(const BattleSkillLauncherData& orData, BattleSkillData* parentSkill) {
    OfSkill = parentSkill;
    SkillBullet.SetDataLevel(orData.SkillBullet, this);
}

void BattleSkillData::SetCurLevel(int level) {
    // An equal level stops the cascade here, so the levels further down must not be changed on
    // their own. A new object starts at 0, and setting 0 on it does nothing.
    if (_level == level) return;
    _level = level;
    LauncherData.SetCurLevel(level);
}

void BattleSkillData::SetDataLevel(const BattleSkillData& database, int aLevel) {
    UpDesList.clear();
    SetCurLevel(aLevel);
    // Divides the master's value, not the copy's, so levelling again does not compound. With 6 and
    // a rota of 0.5, level 3 gives 6 / 2.5 = 2.4 and level 5 gives 6 / 3.5, about 1.71.
    SkillSpceTime = database.SkillSpceTime / (SkillSpceTimeRota * static_cast<float>(aLevel) + 1);
    // The text rounds up, so 2.4 reads "3". With a rota of 0 the value is the same at every level
    // and no text is added.
    if (SkillSpceTimeRota != 0) AddUpDes(std::to_string(static_cast<int>(std::ceil(SkillSpceTime))));
    LauncherData.SetDataLevel(database.LauncherData, this);
}
