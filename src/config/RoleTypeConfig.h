#pragma once
#include <optional>

#include "config/ConfigRow.h"

/// A role as the player owns it: its `PlayerCharacterConfig` rows by star stage.
struct RoleTypeConfig : ConfigRow<RoleTypeConfig> {
    int ID = 0;
    config::IntList StartRoleID;
    int Sort = 0;
    int IsActive = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// Index into `StartRoleID` for a role of star `star`: star / `roleStarChangeSpace`,
    /// capped at the last index; 0 without a record of the role (no star) or without a spacing.
    int StarRowIndex(std::optional<int> star, int roleStarChangeSpace) const;
    /// The `PlayerCharacterConfig` id at `StarRowIndex`; 0 when `StartRoleID` is empty.
    int StarRowID(std::optional<int> star, int roleStarChangeSpace) const;
    /// Puts the shared `ConfigList` in `Sort` order (the role data does it when it installs).
    static void SortListBySort();
};

extern template class ConfigRow<RoleTypeConfig>;
