#pragma once
#include <optional>
#include <string>

#include "config/ConfigRow.h"
#include "config/IntPair.h"

/// A role's equipment: the rune type it takes, its slots and its entries with their conditions.
struct CharacterEquipmentConfig : ConfigRow<CharacterEquipmentConfig> {
    int ID = 0;
    int RoleID = 0;
    int Name = 0;
    int Type = 0;
    int TypeName = 0;
    std::string IconBg;
    std::string Icon;
    int UnlockRoleLevel = 0;
    config::IntList UnlockSlotRoleLevel;
    config::IntList UnlockEntryRoleLevel;
    config::StringList UnlockEntryRuneNeed;
    config::IntList EntryDesc;
    int ActionID = 0;
    float AttackAddByLevel = 0;
    int GuideID = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The rune condition of entry `entry`: (minimum quality, count). Nothing, logged, for an
    /// element that is not two integers joined by "|", or for an entry past the list.
    std::optional<config::IntPair> EntryRuneNeed(int entry) const;
};

extern template class ConfigRow<CharacterEquipmentConfig>;
