/*
 * Binds the rune columns and finds a rune's next form by id.
 */
#include "config/RuneConfig.h"

const config::Fields<RuneConfig::Self>& RuneConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Name), HD_FIELD(Type), HD_FIELD(TypeName), HD_FIELD(ItemID), HD_FIELD(Quality), HD_FIELD(AddLevel), HD_FIELD(AddAttrRatio), HD_FIELD(EvolutionRuneNeed)};
    return fields;
}

RuneConfig* RuneConfig::EvolvesInto(int runeId) {
    auto& dic = ConfigDic();
    RuneConfig** from = dic.TryGet(runeId);
    RuneConfig** to = dic.TryGet(runeId + 1);
    // Both lookups must succeed before either row is read. The `Type` check ends a chain where the
    // next id starts another type: if 105 and 106 differ in `Type`, 105 evolves into nothing.
    return from && to && (*from)->Type == (*to)->Type ? *to : nullptr;
}

template class ConfigRow<RuneConfig>;
