#pragma once
#include <algorithm>
#include <optional>

/// A community building's level table, read by position: the row of level L stands at
/// list position L - 1 (level 0 reads the first row) and the row count is the highest level.
template <class Row>
class BuildingLevels {
public:
    /// The cumulative exp at which a level's bar starts and ends.
    struct ExpBar {
        int from = 0;
        int to = 0;
        bool operator==(const ExpBar&) const = default;
    };

    static int HighestLevel() { return static_cast<int>(Row::ConfigList().size()); }

    /// The row of `level`, or null beyond the highest level.
    static Row* RowOfLevel(int level) {
        auto& list = Row::ConfigList();
        auto index = static_cast<std::size_t>(std::max(level - 1, 0));
        return index < list.size() ? list[index] : nullptr;
    }

    /// From `MaxExp` of the level below (0 for the first row) to `MaxExp` of the level's
    /// row; nothing beyond the highest level.
    static std::optional<ExpBar> ExpBarOf(int level) {
        Row* row = RowOfLevel(level);
        if (!row) return std::nullopt;
        Row* below = level >= 2 ? RowOfLevel(level - 1) : nullptr;
        return ExpBar{below ? below->MaxExp : 0, row->MaxExp};
    }
};
