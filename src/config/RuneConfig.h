#pragma once
#include "config/ConfigRow.h"

/// A rune for the equipment slots; rune n + 1 of the same `Type` is what rune n evolves into.
struct RuneConfig : ConfigRow<RuneConfig> {
    int ID = 0;
    int Name = 0;
    int Type = 0;
    int TypeName = 0;
    int ItemID = 0;
    int Quality = 0;
    int AddLevel = 0;
    config::FloatList AddAttrRatio;
    int EvolutionRuneNeed = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The rune that `runeId` evolves into: row `runeId` + 1 when both rows exist and share
    /// `Type`; null at the end of a chain.
    static RuneConfig* EvolvesInto(int runeId);
};

extern template class ConfigRow<RuneConfig>;
