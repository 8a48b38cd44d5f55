#pragma once
#include <algorithm>
#include <utility>

#include "config/BuildingLevels.h"
#include "config/ItemIds.h"
#include "data/items/ItemManager.h"
#include "data/community/CommunityBuilding.h"

namespace NuvoFramework::Persistent {

/// A building levelled with wood: each press on its screen pays the current row's
/// `Cost` and adds its `Exp` to the saved `Exp`, whose row thresholds (`MaxExp`) are
/// cumulative; reaching one raises the building through `CommunityManager::BuildUpgrade`.
/// Row n of `Row` describes level n. Besides the hooks of `CommunityBuilding`, `T` may set
/// - `RowAtLevelZero` (true): an available, unbuilt building reads row 1;
/// - `RefusesWhenCapped` (true): a press is refused whenever `CanLevelup` is false, in
///   place of only once the last row's `MaxExp` is reached;
/// - `OnLevelup()`: what a level-up changes besides the level.
/// `M` holds `Exp`. Main thread only.
template <class T, class M, class Row>
class LevelledBuilding : public CommunityBuilding<T, M> {
public:
    using Levels = BuildingLevels<Row>;
    static constexpr bool RowAtLevelZero = false;
    static constexpr bool RefusesWhenCapped = false;

    /// The row count of the level table, set when the building initialises.
    int LevelMax = 0;

    void IniteLevels() { LevelMax = Levels::HighestLevel(); }
    void OnLevelup() {}

    /// The row of the current level; null above the table (and at level 0 unless
    /// `RowAtLevelZero`).
    Row* GetCurrentBuildCFG() const { return GetCurrentBuildCFG(this->Level()); }
    /// The row of level `n`; null for a negative level, above the table, and for level 0
    /// unless `RowAtLevelZero`.
    Row* GetCurrentBuildCFG(int n) const {
        if (n < 0 || (n == 0 && !T::RowAtLevelZero)) return nullptr;
        return Levels::RowOfLevel(n);
    }
    /// The row of the next level; null from the last level on.
    Row* GetNextBuildCFG() const {
        const int level = this->Level();
        return level >= Levels::HighestLevel() ? nullptr : Levels::RowOfLevel(level + 1);
    }
    bool CanLevelup() const {
        if (this->Level() >= LevelMax) return false;
        return !CommunityManager::Instance().IsBuildMax(T::ID);
    }
    /// Enough wood for a press that may raise the building.
    bool RedUpgrade() const {
        if (!CanLevelup()) return false;
        const Row* row = GetCurrentBuildCFG();
        return row && ItemManager::Instance().Wood() >= row->Cost;
    }
    bool IsMainRed() const { return RedUpgrade(); }

    /// One press: pays the current row's `Cost` and adds its `Exp`. True when the press
    /// raised the building. The caller has checked the wood.
    bool GetMoreExp() {
        M& data = this->Data();
        const auto& rows = Row::ConfigList();
        if (rows.empty()) return false;
        if (T::RefusesWhenCapped ? !CanLevelup() : data.Exp >= rows.back()->MaxExp) return false;
        const Row* row = GetCurrentBuildCFG();
        // An unbuilt building without a row of its own has nothing to pay for.
        if (!row) return false;
        const int cost = row->Cost;
        data.Exp += row->Exp;
        bool leveled = false;
        if (data.Exp >= row->MaxExp && this->Level() < Levels::HighestLevel()) {
            Levelup();
            if (const Row* next = GetCurrentBuildCFG()) row = next;
            leveled = true;
        }
        data.Exp = std::min(data.Exp, row->MaxExp);
        data.SaveFlag();
        ItemManager::Instance().ChangeItem(ItemIds::Wood, -cost, true);
        return leveled;
    }
    /// Raises the building one level within its area cap; true even when the cap
    /// refused it.
    bool Levelup() {
        if (this->Level() < Levels::HighestLevel() + 1) CommunityManager::Instance().BuildUpgrade(T::ID);
        this->Self().OnLevelup();
        return true;
    }
    /// (lower, upper) of the progress bar: the current level's range while the building
    /// can rise, else the last completed one.
    std::pair<int, int> GetLevelupExp() const {
        const int i = CanLevelup() ? this->Level() - 1 : this->Level() - 2;
        return {MaxExpAt(i - 1), MaxExpAt(i)};
    }

private:
    static int MaxExpAt(int index) {
        const auto& rows = Row::ConfigList();
        return index < 0 || index >= static_cast<int>(rows.size()) ? 0 : rows[static_cast<std::size_t>(index)]->MaxExp;
    }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::LevelledBuilding;
