#pragma once
#include <string>

#include <fmt/format.h>

#include "data/persistence/RecordFields.h"

namespace NuvoFramework::Persistent {

/// One drawable entry of a weighted pool: an item or drop-group id (or whatever else
/// the owner draws) with a count. `Index` is the owner's tag, usually the entry's
/// position in its config row, so results map back to the row.
struct DropBlock {
    using Self = DropBlock;
    int ID = 0;
    int NUM = 0;
    int Index = 0;

    DropBlock() = default;
    DropBlock(int id, int num, int index) : ID(id), NUM(num), Index(index) {}

    /// Owners find an entry in a pool by what it gives, whatever its tag.
    bool operator==(const DropBlock& other) const { return ID == other.ID && NUM == other.NUM; }
    bool Equals(const DropBlock& other) const { return *this == other; }
    std::string ToString() const { return fmt::format("ID:{0},Num:{1},Index:{2}", ID, NUM, Index); }
    /// Saved inside the shelf slots.
    HD_JSON_FIELDS(HD_JSON_FIELD(ID), HD_JSON_FIELD(NUM), HD_JSON_FIELD(Index))
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DropBlock;
