/*
 * Binds the columns of the trial line-up table and resolves the passive skills and equipment of a
 * site. Both lookups go through SetOfSite, which follows the site's position in an index map to
 * one text in a list and has ParsePairSet turn that text into a map.
 */
#include "config/TrialLevelCharacterPoolConfig.h"

#include "config/CellParser.h"
#include "config/IntPair.h"
#include "framework/Log.h"

const config::Fields<TrialLevelCharacterPoolConfig::Self>& TrialLevelCharacterPoolConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(RoleId),
                                             HD_FIELD(RoleLevel),
                                             HD_FIELD(RoleStar),
                                             HD_FIELD(RoleSkillEvolutionLevel),
                                             HD_FIELD(RolePassiveSkillIndex),
                                             HD_FIELD(RolePassiveSkill),
                                             HD_FIELD(RoleEquipSlotIndex),
                                             HD_FIELD(RoleEquipSlot),
                                             HD_FIELD(HouseCurLevel),
                                             HD_FIELD(HouseCurHP)};
    return fields;
}

namespace {

config::IntIntMap SetOfSite(const TrialLevelCharacterPoolConfig& row, const config::IntIntMap& index,
                            const config::StringList& sets, int site, std::string_view column) {
    // With an index that maps site 2 to 0, site 2 gets the set written in sets[0]. A site absent
    // from the index is normal and yields an empty map without a log line.
    const int* position = index.TryGet(site);
    if (!position) return {};
    std::optional<config::IntIntMap> set;
    // The sign is tested before the cast, which would turn a negative position into a huge index.
    if (*position >= 0 && static_cast<std::size_t>(*position) < sets.size())
        set = TrialLevelCharacterPoolConfig::ParsePairSet(sets[static_cast<std::size_t>(*position)]);
    // Still unset when the position lies outside the list or its text does not parse; both cases
    // share one log line, which names the site.
    if (!set) {
        Log::Error("TrialLevelCharacterPoolConfig " + std::to_string(row.ID) + " " + std::string(column) +
                       " 配置错误: 位置" + std::to_string(site),
                   LogColor::green);
        return {};
    }
    return *set;
}

}  // namespace

config::IntIntMap TrialLevelCharacterPoolConfig::PassiveSkillsOfSite(int site) const {
    return SetOfSite(*this, RolePassiveSkillIndex, RolePassiveSkill, site, "RolePassiveSkill");
}

config::IntIntMap TrialLevelCharacterPoolConfig::EquipSlotsOfSite(int site) const {
    return SetOfSite(*this, RoleEquipSlotIndex, RoleEquipSlot, site, "RoleEquipSlot");
}

std::optional<config::IntIntMap> TrialLevelCharacterPoolConfig::ParsePairSet(std::string_view text) {
    config::IntIntMap set;
    // Empty text is a valid set without pairs, so SetOfSite does not report it.
    if (text.empty()) return set;
    for (std::string_view piece : config::SplitText(text, ':')) {
        auto pair = config::ParseIntPair(piece);
        // One bad pair rejects the whole set, including the pairs already read.
        if (!pair) return std::nullopt;
        set.Set(pair->first, pair->second);
    }
    return set;
}

template class ConfigRow<TrialLevelCharacterPoolConfig>;
