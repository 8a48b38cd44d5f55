#pragma once
#include <map>

#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the house; its members come with the feature.
struct HouseLocalData : LocalDataRecord<HouseLocalData> {
    using Self = HouseLocalData;
    HD_JSON_FIELDS()
};

/// The player's house as the battles see it. Until the house feature keeps its level in
/// the record, the house stands at level 1 with one floor and no fitment unlocked.
class HouseManager : public MinimalFuncManager<HouseManager, HouseLocalData> {
public:
    /// The highest house level that exists.
    int MaxLevel = 1;
    /// Floors of the house.
    int CurMaxFloor = 1;

    int GetHouseLevel() const { return houseLevel; }
    void SetHouseLevel(int level) { houseLevel = level; }
    /// `CommonData.HouseInitHP` plus the `HpAdd` of the `HouseConfig` row min(`MaxLevel`, level).
    int HouseCurHP() const;
    /// (buff id - 50000) / 1000 truncated; -1 for ids below 1.
    static int GetBuffTypeByBuffID(int buffId) { return buffId < 1 ? -1 : (buffId - 50000) / 1000; }

    /// Fitment buff id to the number of unlocked fitments carrying it (its level + 1).
    std::map<int, int> FitmentBuffDic;
    /// Fitment buff id to its target, a `BuffObjType` value.
    std::map<int, int> FitmentBuffFromDic;
    /// Buff type to the summed value of the unlocked fitment buffs of that type.
    std::map<int, float> FitmentBuffTypeDic;

private:
    int houseLevel = 1;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::HouseLocalData;
using NuvoFramework::Persistent::HouseManager;
