#pragma once
#include <vector>

/// The current row of a progress table (shop drop groups, new-shop rows, rune boxes,
/// fragment offers): walking the list from the first row, a row qualifies when its
/// `UnlockLevel` is below the current main stage and its `UnlockCommunity` is at most the
/// community level; the walk stops at the first row that does not qualify. The current
/// row is the last qualifying one, or the first row when none does; null for an empty list.
class ProgressRows {
public:
    template <class Row>
    static Row* Current(const std::vector<Row*>& list, int currentStage, int communityLevel) {
        Row* current = list.empty() ? nullptr : list.front();
        for (Row* row : list) {
            if (!(row->UnlockLevel < currentStage && row->UnlockCommunity <= communityLevel)) break;
            current = row;
        }
        return current;
    }
};
