/*
 * Keeps the main house's level and experience and derives from them the open floors, the hit
 * points and the fitment buffs. Install rebuilds the derived tables from the config rows and the
 * saved level, and leaves the buff values to SetFitmentBase, which runs when all data is
 * installed. GetMoreExp is the paid upgrade step: it updates the same tables in place, so its
 * result has to match what a new Install would compute.
 */
#include "data/community/HouseManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/AchievementType.h"
#include "config/HouseConfig.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/items/ItemManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "platform/StatisticSources.h"

namespace NuvoFramework::Persistent {

namespace {

const HouseConfig* Row(int level) { return Formula::GetConfig(HouseConfig::ConfigDic(), level); }

// A missing entry reads as 0, which as a tutorial threshold is met by every level from 0 up.
int Entry(const std::vector<int>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace

void HouseManager::Install() {
    const int level = Data().Level;
    StatisticSources::Instance().HouseLevel = [] { return HouseManager::Instance().GetHouseLevel(); };
    // Everything derived is emptied first, because the counting below adds to whatever the maps
    // hold and a second Install would double it.
    FloorUnlockLevels.clear();
    LevelToFitmentList.clear();
    FitmentBuffDic.clear();
    FitmentBuffFromDic.clear();
    FitmentBuffTypeDic.clear();
    for (const HouseConfig* row : HouseConfig::ConfigList()) {
        if (row->Unlock == 1) FloorUnlockLevels.push_back(row->ID);
        if (row->UnlockAttrbID > 0) LevelToFitmentList.push_back(row->ID);
    }
    CurMaxFloor = FloorsAt(level);
    CountFitmentBuffs(level, FitmentBuffDic, FitmentBuffFromDic);
    const auto& rows = HouseConfig::ConfigList();
    // The last row in file order supplies both limits, so the rows are expected in ascending level
    // order.
    MaxLevel = rows.empty() ? 1 : rows.back()->ID;
    MaxExp = rows.empty() ? 0 : rows.back()->Exp;
    if (FloorUnlockLevels.size() < 3)
        Log::Error("HouseConfig: the floor tutorials need three floor rows, found " +
                       std::to_string(FloorUnlockLevels.size()),
                   LogColor::red);
    // Entries 1 and 2 are the levels that open the second and third floors; CheckGuide below needs
    // both set.
    guidJiugui = Entry(FloorUnlockLevels, 1);
    guidDiaYvDaye = Entry(FloorUnlockLevels, 2);
    // The buff values come from the buff data, ready once every manager is installed.
    DataManager::Instance().DataInstallEnd.Remove(this, &HouseManager::SetFitmentBase);
    DataManager::Instance().DataInstallEnd.Add(this, &HouseManager::SetFitmentBase);
    CheckGuide();
}

void HouseManager::Uninstall() {
    CurMaxFloor = 0;
    FloorUnlockLevels.clear();
    LevelToFitmentList.clear();
    FitmentBuffDic.clear();
    FitmentBuffFromDic.clear();
    FitmentBuffTypeDic.clear();
    if (DataManager::HasInstance()) DataManager::Instance().DataInstallEnd.Remove(this, &HouseManager::SetFitmentBase);
}

// Floors are counted from 0, and an index outside the list is treated as locked.
bool HouseManager::IsUnlockFloor(int aFloor) const {
    if (aFloor < 0 || aFloor >= static_cast<int>(FloorUnlockLevels.size())) return false;
    return GetHouseLevel() >= FloorUnlockLevels[static_cast<std::size_t>(aFloor)];
}

int HouseManager::UnlockFloorLevel(int aFloor) const {
    if (aFloor < 0 || aFloor >= static_cast<int>(FloorUnlockLevels.size())) return -1;
    return FloorUnlockLevels[static_cast<std::size_t>(aFloor)];
}

int HouseManager::HouseCurHP() const {
    // The level can stand one above MaxLevel after the last upgrade, so it is capped to keep the
    // last row's bonus.
    const HouseConfig* row = Row(std::min(MaxLevel, GetHouseLevel()));
    return CommonData::Current().HouseInitHP + (row ? row->HpAdd : 0);
}

// A product of 2.5 gives 2 and one of 3.5 gives 4.
int HouseManager::CountPower() const {
    // The default rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(CommonData::Current().HousePowerCoefficient * static_cast<float>(HouseCurHP())));
}

// Performs one paid step of experience and at most one level-up. The row of the level held at
// entry supplies the gain, the threshold and the cost, even when the level rises on the way.
void HouseManager::GetMoreExp() {
    HouseLocalData& data = Data();
    const int old = data.Exp;
    if (old >= MaxExp) return;
    const HouseConfig* row = Row(data.Level);
    if (!row) return;
    const int added = old + row->ExpAdd;
    if (added >= row->Exp && data.Level <= MaxLevel) {
        ++data.Level;
        MsgManager::Instance().Broadcast(BattleMsg::UpHouseLevel);
        if (std::find(FloorUnlockLevels.begin(), FloorUnlockLevels.end(), data.Level) != FloorUnlockLevels.end())
            ++CurMaxFloor;
        // Levelling up from MaxLevel lands one past the last row's ID, so the row is looked up
        // before it is used.
        const HouseConfig* reached = HouseConfig::ConfigDic().TryGet(data.Level) ? Row(data.Level) : nullptr;
        if (reached && reached->BuffID >= 1) {
            ++FitmentBuffDic[reached->BuffID];
            // Valued at the new count, as the next start will value it.
            FitmentBuffTypeDic.clear();
            SetFitmentBase();
        }
        CheckGuide();
    }
    // Experience is cumulative and is cut at the old level's threshold: 90 plus 20 against a
    // threshold of 100 stores 100, and the statistics report a gain of 10.
    data.Exp = std::min(added, row->Exp);
    ItemManager::Instance().DelItem(BrickItem, row->Cost, true);
    LogicStatiscManager::Instance().Trigger(StatiscTP::Upgrade_MainHouse, -1, -1, data.Level, 1);
    LogicStatiscManager::Instance().Trigger(StatiscTP::UpExp_MainHouse, -1, -1, data.Exp, data.Exp - old);
    const std::vector<int> reachedLevel{1, data.Level};
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::HouseReachLevel, reachedLevel);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::HouseReachLevel, reachedLevel);
    data.SaveFlag();
}

// Only the total changes here; the level is compared with it in GetMoreExp.
void HouseManager::AddExp(int exp) {
    Data().Exp += exp;
    Data().SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::UpHouseExp);
}

bool HouseManager::RedAll() const {
    if (GetHouseLevel() > MaxLevel) return false;
    const HouseConfig* row = Row(GetHouseLevel());
    return row && ItemManager::Instance().Item().Item(BrickItem) >= row->Cost;
}

std::string HouseManager::GetFitmentBuffValue(int buffID) const {
    const auto it = FitmentBuffDic.find(buffID);
    if (it == FitmentBuffDic.end()) return "0";
    BuffManager& buffs = BuffManager::Instance();
    auto data = buffs.CopyBattleBuffData(buffID, it->second - 1, 0);
    if (!data) return "0";
    // The text is copied out before the buff data is handed back, since it must not be read after
    // that.
    std::string value = data->UpDesList.empty() ? "0" : data->UpDesList.front();
    buffs.RecoveryBattleBuffData(data);
    return value;
}

// The two tests are independent, so a save that is already past both levels marks both guides in
// one call. Guides already saved are skipped, which makes repeated calls harmless.
void HouseManager::CheckGuide() {
    GuideManager& guide = GuideManager::Instance();
    const int level = GetHouseLevel();
    if (level >= guidJiugui && !guide.IsSaveGuide(FloorTwoGuide)) guide.SaveGuide(FloorTwoGuide);
    if (level >= guidDiaYvDaye && !guide.IsSaveGuide(FloorThreeGuide)) guide.SaveGuide(FloorThreeGuide);
}

int HouseManager::FloorsAt(int level) {
    int floors = 0;
    for (const HouseConfig* row : HouseConfig::ConfigList())
        if (row->Unlock == 1 && level >= row->ID) ++floors;
    return floors;
}

// Counts how many rows of each buff the level has reached. With rows at levels 3, 7 and 12 sharing
// a buff, level 8 counts 2. Buffs not reached yet are entered with 0, so the map lists every buff
// in the config.
void HouseManager::CountFitmentBuffs(int level, std::map<int, int>& buffs, std::map<int, int>& from) {
    for (const HouseConfig* row : HouseConfig::ConfigList()) {
        if (row->BuffID < 1) continue;
        const int reached = level >= row->ID ? 1 : 0;
        // The first row of a buff decides its target.
        if (auto [count, fresh] = buffs.try_emplace(row->BuffID, reached); !fresh) count->second += reached;
        else from[row->BuffID] = row->BuffFrom;
    }
}

// Adds onto the totals already in the map, so it has to be empty for a full recount. A type whose
// buffs are all unreached still gets an entry of 0.
void HouseManager::AddFitmentTypes(const std::map<int, int>& buffs, std::map<int, float>& types) {
    for (const auto& [buffId, count] : buffs) {
        float& total = types[GetBuffTypeByBuffID(buffId)];
        if (count < 1) continue;
        // A count of 2 reads level index 1, as buff levels are indexed from 0; a value that cannot
        // be read adds nothing.
        if (auto value = FitmentBuffValue(buffId, count - 1)) total += *value;
    }
}

std::optional<float> HouseManager::FitmentBuffValue(int buffId, int levelIndex) {
    BuffManager& buffs = BuffManager::Instance();
    auto data = buffs.CopyBattleBuffData(buffId, levelIndex, 0);
    if (!data) {
        Log::Error("策划检查：房屋装修Buff " + std::to_string(buffId) + " 没有数据", LogColor::red);
        return std::nullopt;
    }
    std::optional<float> value;
    if (!data->UpDesList.empty()) {
        const std::string& text = data->UpDesList.front();
        float parsed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text has to be a number: "12.5" is accepted, while "12%" stops early and an
        // empty text fails to parse.
        if (error == std::errc() && end == text.data() + text.size()) value = parsed;
    }
    // The data is handed back before the result is judged, so the failing path returns it too.
    buffs.RecoveryBattleBuffData(data);
    if (!value)
        Log::Error("策划检查：房屋装修Buff " + std::to_string(buffId) + " 等级" + std::to_string(levelIndex) +
                       " 的UpDesList第一项不是数字",
                   LogColor::red);
    return value;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::HouseManager);
