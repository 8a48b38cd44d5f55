/*
 * Binds the grow pack columns and decodes the text elements of UnlockRuleExtra on request.
 * Position 0 is a single number read by ExtraStage; later positions are "a|b" pairs read by
 * ExtraPair.
 */
#include "config/GrowPacksConfig.h"

#include "config/CellParser.h"

const config::Fields<GrowPacksConfig::Self>& GrowPacksConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),       HD_FIELD(RoleId),     HD_FIELD(LifeTime),
                                             HD_FIELD(PackId),   HD_FIELD(UnlockRule), HD_FIELD(UnlockRuleExtra),
                                             HD_FIELD(Type),     HD_FIELD(MiniType),   HD_FIELD(IsActive),
                                             HD_FIELD(Priority), HD_FIELD(Discount),   HD_FIELD(Des),
                                             HD_FIELD(BgImage)};
    return fields;
}

int GrowPacksConfig::ExtraStage() const {
    // Stays 0, which means off, when the list is empty.
    int stage = 0;
    if (!UnlockRuleExtra.empty()) config::ParseCell(UnlockRuleExtra[0], stage);
    return stage;
}

std::optional<std::pair<int, int>> GrowPacksConfig::ExtraPair(std::size_t position) const {
    // Position 0 is refused because it holds the stage, not a pair.
    if (position == 0 || position >= UnlockRuleExtra.size()) return std::nullopt;
    std::string_view text = UnlockRuleExtra[position];
    std::size_t bar = text.find('|');
    // "3|5" splits into 3 and 5; "3" has no bar and "3|5|7" has a second one, so both give
    // nothing.
    if (bar == std::string_view::npos || text.find('|', bar + 1) != std::string_view::npos) return std::nullopt;
    std::pair<int, int> parts;
    config::ParseCell(text.substr(0, bar), parts.first);
    config::ParseCell(text.substr(bar + 1), parts.second);
    return parts;
}

template class ConfigRow<GrowPacksConfig>;
