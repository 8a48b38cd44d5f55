#include "config/Build_WoodshedLevelConfig.h"

const config::Fields<Build_WoodshedLevelConfig::Self>& Build_WoodshedLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),           HD_FIELD(MaxContent), HD_FIELD(ProductInterval),
                                             HD_FIELD(ProductValue), HD_FIELD(Cost),       HD_FIELD(Exp),
                                             HD_FIELD(MaxExp),       HD_FIELD(SkinName)};
    return fields;
}

template class ConfigRow<Build_WoodshedLevelConfig>;
