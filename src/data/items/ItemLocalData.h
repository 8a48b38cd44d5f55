#pragma once
#include <cstdint>
#include <string>

#include "data/persistence/LocalDataBase.h"
#include "data/persistence/RecordFields.h"
#include "framework/OrderedMap.h"

namespace NuvoFramework::Persistent {

/// Every count the player holds, by item id, in the order the items were first held.
/// Entries are never removed: a count that falls to 0 stays as an entry holding 0.
struct ItemLocalData : LocalDataRecord<ItemLocalData> {
    using Self = ItemLocalData;
    NuvoFramework::OrderedMap<int, std::int64_t> item;

    /// A new account's coins, diamonds and stamina.
    ItemLocalData();

    /// The count, 0 for an id without an entry.
    std::int64_t Item(int id) const;
    /// Adds or replaces the entry and marks the record changed.
    void SetItem(int id, std::int64_t count);
    /// "id-count" per entry in order, joined by "|".
    std::string ToString() const;

    HD_JSON_FIELDS(HD_JSON_FIELD(item))
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ItemLocalData;
