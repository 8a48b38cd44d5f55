/*
 * Fills a battle's house figures once, at construction, either from the house manager's current
 * state or from a given level and HP.
 */
#include "battle/level/BattleHouseData.h"

#include <algorithm>

#include "config/HouseConfig.h"
#include "data/CommonData.h"
#include "data/community/HouseManager.h"
#include "framework/Formula.h"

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
    // Only the row lookup is capped: with a maximum of 30, level 35 reads row 30, while
    // curHouseLevel stays 35. A missing row adds no HP.
    const HouseConfig* levelRow = Formula::GetConfig(HouseConfig::ConfigDic(), std::min(curLevel, maxHouseLevel));
    curHouseHp = curHp + CommonData::Current().HouseInitHP + (levelRow ? levelRow->HpAdd : 0);
    curHouseMaxFloor = HouseManager::FloorsAt(curLevel);
    HouseManager::CountFitmentBuffs(curLevel, FitmentBuffDic, FitmentBuffFromDic);
    // Works from the buff counts the line above fills, so it must come second.
    HouseManager::AddFitmentTypes(FitmentBuffDic, FitmentBuffTypeDic);
}
