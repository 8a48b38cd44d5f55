#pragma once
#include <optional>
#include <utility>

#include "config/ConfigRow.h"

/// A time-limited grow pack and the conditions that unlock it (`UnlockRule`, `UnlockRuleExtra`).
struct GrowPacksConfig : ConfigRow<GrowPacksConfig> {
    int ID = 0;
    int RoleId = 0;
    int LifeTime = 0;
    int PackId = 0;
    config::IntList UnlockRule;
    config::StringList UnlockRuleExtra;
    int Type = 0;
    int MiniType = 0;
    int IsActive = 0;
    int Priority = 0;
    float Discount = 0;
    config::IntList Des;
    config::StringList BgImage;
    static const config::Fields<Self>& ConfigColumns();

    /// `UnlockRule` counts only with more than 3 values, `UnlockRuleExtra` only with at least 5.
    bool AppliesUnlockRule() const { return UnlockRule.size() > 3; }
    bool AppliesUnlockRuleExtra() const { return UnlockRuleExtra.size() >= 5; }
    /// Position 0 of `UnlockRuleExtra`: the stage that must not be cleared yet (0 or below: off).
    int ExtraStage() const;
    /// Positions 1 to 4 of `UnlockRuleExtra`: the two parts of "a|b"; nothing (the condition is
    /// off) when the element does not hold exactly two parts.
    std::optional<std::pair<int, int>> ExtraPair(std::size_t position) const;
};

extern template class ConfigRow<GrowPacksConfig>;
