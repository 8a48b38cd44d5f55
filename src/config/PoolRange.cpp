/*
 * Expands a pool row into its ids, with an explicit list returned as it stands, order and
 * duplicates included.
 */
#include "config/PoolRange.h"

#include <cstdint>
#include <string>

#include "framework/Log.h"

std::vector<int> PoolRange::Ids(int startId, int endId, const config::IntList& customIds, std::string_view table,
                                int rowId) {
    if (!customIds.empty()) return customIds;
    std::vector<int> ids;
    if (startId > endId) return ids;
    // The width is computed in 64 bits because the full int range would overflow int.
    std::int64_t count = std::int64_t{endId} - startId + 1;
    if (count > MaxRangeSize) {
        Log::Error(std::string(table) + " " + std::to_string(rowId) + " 池ID范围过大,只取前" +
                       std::to_string(MaxRangeSize) + "个",
                   LogColor::green);
        count = MaxRangeSize;
    }
    ids.reserve(static_cast<std::size_t>(count));
    // Counting steps instead of ids lets a range end at the largest int without overflow.
    for (std::int64_t i = 0; i < count; ++i) ids.push_back(static_cast<int>(startId + i));
    return ids;
}
