/*
 * Binds the gift-code columns and turns the loaded list into a lookup by code text.
 */
#include "config/RedemptionCodeConfig.h"

const config::Fields<RedemptionCodeConfig::Self>& RedemptionCodeConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Password), HD_FIELD(Reward)};
    return fields;
}

// Each call builds a new map whose values point at the table's rows, so the map must not outlive
// them.
std::unordered_map<std::string, const RedemptionCodeConfig*> RedemptionCodeConfig::CodeMap() {
    std::unordered_map<std::string, const RedemptionCodeConfig*> codes;
    for (const RedemptionCodeConfig* row : ConfigList()) codes[row->Password] = row;
    return codes;
}

template class ConfigRow<RedemptionCodeConfig>;
