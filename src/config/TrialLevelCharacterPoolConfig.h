#pragma once
#include <optional>
#include <string_view>

#include "config/ConfigRow.h"

/// The borrowed line-up and house of a trial battle, keyed by line-up site (0 to 5).
struct TrialLevelCharacterPoolConfig : ConfigRow<TrialLevelCharacterPoolConfig> {
    int ID = 0;
    config::IntIntMap RoleId;
    config::IntIntMap RoleLevel;
    config::IntIntMap RoleStar;
    config::IntIntMap RoleSkillEvolutionLevel;
    config::IntIntMap RolePassiveSkillIndex;
    config::StringList RolePassiveSkill;
    config::IntIntMap RoleEquipSlotIndex;
    config::StringList RoleEquipSlot;
    int HouseCurLevel = 0;
    int HouseCurHP = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The passive skills (skill id -> level) of the role on `site`; empty when the site has none.
    config::IntIntMap PassiveSkillsOfSite(int site) const;
    /// The equipment (slot index -> rune id) of the role on `site`; empty when the site has none.
    config::IntIntMap EquipSlotsOfSite(int site) const;
    /// A set such as "301|2:302|1": pairs of two integers joined by ":". Nothing when a pair
    /// is not two integers.
    static std::optional<config::IntIntMap> ParsePairSet(std::string_view text);
};

extern template class ConfigRow<TrialLevelCharacterPoolConfig>;
