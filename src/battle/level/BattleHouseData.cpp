#include "battle/level/BattleHouseData.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "config/HouseConfig.h"
#include "data/BuffManager.h"
#include "data/CommonData.h"
#include "data/community/HouseManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"

namespace {

/// The value a fitment buff adds at a level: the first level text of its data. Null when
/// the buff's data or a numeric first text is missing (logged).
std::optional<float> FitmentBuffValue(int buffId, int level) {
    BuffManager& buffs = BuffManager::Instance();
    auto data = buffs.CopyBattleBuffData(buffId, level, 0);
    if (!data) {
        Log::Error("策划检查：房屋装修Buff " + std::to_string(buffId) + " 没有数据", LogColor::red);
        return std::nullopt;
    }
    std::optional<float> value;
    if (!data->UpDesList.empty()) {
        const std::string& text = data->UpDesList.front();
        float parsed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc() && end == text.data() + text.size()) value = parsed;
    }
    buffs.RecoveryBattleBuffData(data);
    if (!value)
        Log::Error("策划检查：房屋装修Buff " + std::to_string(buffId) + " 等级" + std::to_string(level) +
                       " 的UpDesList第一项不是数字",
                   LogColor::red);
    return value;
}

}  // namespace

BattleHouseData::BattleHouseData() {
    const HouseManager& house = HouseManager::Instance();
    maxHouseLevel = house.MaxLevel;
    curHouseLevel = house.GetHouseLevel();
    curHouseMaxFloor = house.CurMaxFloor;
    curHouseHp = house.HouseCurHP();
    FitmentBuffDic = house.FitmentBuffDic;
    FitmentBuffFromDic = house.FitmentBuffFromDic;
    FitmentBuffTypeDic = house.FitmentBuffTypeDic;
}

BattleHouseData::BattleHouseData(int curLevel, int curHp) {
    maxHouseLevel = HouseManager::Instance().MaxLevel;
    curHouseLevel = curLevel;
    const HouseConfig* levelRow = Formula::GetConfig(HouseConfig::ConfigDic(), std::min(curLevel, maxHouseLevel));
    curHouseHp = curHp + CommonData::Current().HouseInitHP + (levelRow ? levelRow->HpAdd : 0);
    for (const HouseConfig* row : HouseConfig::ConfigList()) {
        if (row->Unlock == 1 && row->ID <= curLevel) ++curHouseMaxFloor;
        if (row->BuffID < 1) continue;
        const int unlocked = row->ID <= curLevel ? 1 : 0;
        // The first row of a buff decides its target.
        if (auto [count, fresh] = FitmentBuffDic.try_emplace(row->BuffID, unlocked); !fresh) count->second += unlocked;
        else FitmentBuffFromDic[row->BuffID] = row->BuffFrom;
    }
    CountFitmentBuffs();
}

void BattleHouseData::CountFitmentBuffs() {
    for (const auto& [buffId, count] : FitmentBuffDic) {
        float& total = FitmentBuffTypeDic[HouseManager::GetBuffTypeByBuffID(buffId)];
        if (count < 1) continue;
        if (auto value = FitmentBuffValue(buffId, count - 1)) total += *value;
    }
}
