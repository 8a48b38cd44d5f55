/*
 * Holds the item counts; SetItem is the write path that also marks the record for saving.
 */
#include "data/items/ItemLocalData.h"

namespace NuvoFramework::Persistent {

ItemLocalData::ItemLocalData() {
    // Written straight to the map, so construction alone does not call SaveFlag. ToString then
    // gives "100-500|101-5000|102-50".
    item.Set(100, 500);
    item.Set(101, 5000);
    item.Set(102, 50);
}

std::int64_t ItemLocalData::Item(int id) const {
    const std::int64_t* count = item.TryGet(id);
    return count ? *count : 0;
}

void ItemLocalData::SetItem(int id, std::int64_t count) {
    item.Set(id, count);
    SaveFlag();
}

std::string ItemLocalData::ToString() const {
    std::string text;
    for (const auto& [id, count] : item) {
        if (!text.empty()) text += '|';
        text += std::to_string(id) + "-" + std::to_string(count);
    }
    return text;
}

}  // namespace NuvoFramework::Persistent
