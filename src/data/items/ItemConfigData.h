#pragma once
#include <string>

#include "data/persistence/RecordFields.h"

namespace NuvoFramework::Persistent {

/// An id and a count.
struct ItemIDNum {
    using Self = ItemIDNum;
    int ID = 0;
    int Num = 0;
    /// "{ID}_{Num}".
    std::string ToString() const;
    HD_JSON_FIELDS(HD_JSON_FIELD(ID), HD_JSON_FIELD(Num))
};

/// What a screen shows of an item or a drop group, read from its table row.
struct ItemConfigData {
    int ID = 0;
    int Type = 0;
    std::string Icon;
    int Name = 0;
    int OpenFuncID = 0;
    /// The quality's `Color1` for an item, empty for a drop group.
    std::string Color;
    /// The item's `Color`; 8 for a drop group.
    int Quilaty = 0;

    ItemConfigData() = default;
    explicit ItemConfigData(int id);
    /// Refills every field for another id but `Quilaty`.
    void Set(int id);
};

/// An id, a count and the id's description.
struct ItemDataNum {
    int ID = 0;
    int Num = 0;
    ItemConfigData Data;

    ItemDataNum() = default;
    ItemDataNum(int id, int num) : ID(id), Num(num), Data(id) {}
    /// "{ID}_{Num}".
    std::string ToString() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ItemConfigData;
using NuvoFramework::Persistent::ItemDataNum;
using NuvoFramework::Persistent::ItemIDNum;
