#pragma once
#include "config/ConfigRow.h"
#include "config/RuneBox.h"

/// A progress row of the rune gacha: two boxes and the prices of their eight draw buttons (`RuneBox`).
struct ShopNewRuneDropGroupConfig : ConfigRow<ShopNewRuneDropGroupConfig> {
    int ID = 0;
    config::IntList DropGroups;
    config::IntList DropGroupsNumber;
    int UnlockLevel = 0;
    int UnlockCommunity = 0;
    config::StringList DropBaseConfig;
    config::IntList Price;
    static const config::Fields<Self>& ConfigColumns();

    /// The guaranteed-rune rule of box `box`; nothing when the box has none or it is unusable.
    std::optional<RuneBox::Rule> RuleOfBox(std::size_t box) const {
        if (box >= DropBaseConfig.size()) return std::nullopt;
        return RuneBox::ParseRule(DropBaseConfig[box]);
    }
};

extern template class ConfigRow<ShopNewRuneDropGroupConfig>;
