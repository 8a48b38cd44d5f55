/*
 * Binds the advert ladder's columns by cell position, with `Discount` as a float and the icon as
 * text.
 */
#include "config/ShopGemDropConfig.h"

const config::Fields<ShopGemDropConfig::Self>& ShopGemDropConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),   HD_FIELD(GemNum),   HD_FIELD(Icon),
                                             HD_FIELD(Name), HD_FIELD(Discount), HD_FIELD(ADNum)};
    return fields;
}

template class ConfigRow<ShopGemDropConfig>;
