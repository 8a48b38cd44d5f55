#pragma once
#include <map>
#include <optional>
#include <vector>

#include "data/BaseFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the house.
struct HouseLocalData : LocalDataRecord<HouseLocalData> {
    using Self = HouseLocalData;
    /// From 1 to `MaxLevel` + 1, the fully built house.
    int Level = 1;
    /// Cumulative experience, capped at the current level's threshold.
    int Exp = 0;
    /// Kept in the record; nothing reads them.
    float UIScale = 1.3f;
    float UIScaleTime = 0.4f;
    HD_JSON_FIELDS(HD_JSON_FIELD(Level), HD_JSON_FIELD(Exp), HD_JSON_FIELD(UIScale), HD_JSON_FIELD(UIScaleTime))
};

/// The player's house: its level and experience, bought with bricks, and what the
/// level unlocks by the house table: floors (battle sites), fitments and their buffs, hit
/// points and power. Main thread only.
class HouseManager : public BaseFuncManager<HouseManager, HouseLocalData> {
public:
    static constexpr int BrickItem = 103;
    /// The tutorial steps saved once the house opens its second and third floor.
    static constexpr int FloorTwoGuide = 1532;
    static constexpr int FloorThreeGuide = 4205;

    /// The house level opening each floor, in table order: entry i opens floor i.
    std::vector<int> FloorUnlockLevels;
    /// The levels that show a fitment piece, in table order.
    std::vector<int> LevelToFitmentList;
    /// Floors the house level has opened; one until the first install counts them.
    int CurMaxFloor = 1;
    /// The last table row's level (1 until the first install) and threshold.
    int MaxLevel = 1;
    int MaxExp = 0;
    /// Fitment buff id to the number of reached rows carrying it (0: none reached yet).
    std::map<int, int> FitmentBuffDic;
    /// Fitment buff id to the `BuffFrom` of its first row, a `BuffObjType` value.
    std::map<int, int> FitmentBuffFromDic;
    /// Buff type to the summed value of the reached fitment buffs of that type.
    std::map<int, float> FitmentBuffTypeDic;
    /// The levels that open the second and the third floor.
    int guidJiugui = 0;
    int guidDiaYvDaye = 0;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    int GetHouseLevel() const { return LocalData() ? LocalData()->Level : 1; }
    /// Tests only: puts the house at `level`.
    void SetHouseLevel(int level) { Data().Level = level; }
    int GetHouseExp() const { return LocalData() ? LocalData()->Exp : 0; }
    /// The floor (from 0) is open; false past the last floor.
    bool IsUnlockFloor(int aFloor) const;
    /// The level that opens the floor; -1 past the last floor.
    int UnlockFloorLevel(int aFloor) const;
    int GetHouseBuildLevel() const { return CurMaxFloor; }
    /// `CommonData.HouseInitHP` plus the `HpAdd` of the row min(`MaxLevel`, level).
    int HouseCurHP() const;
    /// `CommonData.HousePowerCoefficient` × `HouseCurHP`, rounded half to even.
    int CountPower() const;
    /// One purchase of experience; the caller has checked the bricks.
    void GetMoreExp();
    /// Adds experience with no cap and no level check.
    void AddExp(int exp);
    /// The house can still rise and the bricks pay the current row.
    bool RedAll() const;
    /// (buff id - 50000) / 1000 truncated; -1 for ids below 1.
    static int GetBuffTypeByBuffID(int buffId) { return buffId < 1 ? -1 : (buffId - 50000) / 1000; }
    /// The first level text of the buff at its reached count, "0" when not a fitment buff.
    std::string GetFitmentBuffValue(int buffID) const;
    /// `FitmentBuffTypeDic` from `FitmentBuffDic`.
    void SetFitmentBase() { AddFitmentTypes(FitmentBuffDic, FitmentBuffTypeDic); }
    /// Saves the floor tutorials once the house has passed them.
    void CheckGuide();

    // The rules a preset house of the previews and trials shares with the player's.
    /// The floors open at `level`.
    static int FloorsAt(int level);
    /// Counts each buff's rows reached at `level` (0 for one not yet reached) and records
    /// the `BuffFrom` of its first row.
    static void CountFitmentBuffs(int level, std::map<int, int>& buffs, std::map<int, int>& from);
    /// Adds to each buff's type the value of the buff at its count; every type that
    /// occurs gets an entry.
    static void AddFitmentTypes(const std::map<int, int>& buffs, std::map<int, float>& types);
    /// The first level text of the buff's data at a level index, as a number; none when
    /// the data or a numeric text is missing (logged).
    static std::optional<float> FitmentBuffValue(int buffId, int levelIndex);

    /// The record, made empty on first use when none was loaded.
    HouseLocalData& Data() {
        if (!_localData) _localData = std::make_shared<HouseLocalData>();
        return *_localData;
    }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::HouseLocalData;
using NuvoFramework::Persistent::HouseManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::HouseManager);
