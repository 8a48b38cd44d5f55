#pragma once
#include <string_view>
#include <vector>

#include "config/FieldValue.h"

/// The member ids of a pool row (task pools, gift-pack pools, activity passes): the
/// explicit list when it is not empty, else every id from start to end inclusive.
class PoolRange {
public:
    /// A range wider than this is a designer's slip; it is cut there and logged.
    static constexpr int MaxRangeSize = 100000;

    static std::vector<int> Ids(int startId, int endId, const config::IntList& customIds, std::string_view table,
                                int rowId);

    template <class Row>
    static std::vector<int> Ids(const Row& row) {
        return Ids(row.PoolStartID, row.PoolEndID, row.PoolCustomIDs, Row::ConfigName(), row.ID);
    }
};
