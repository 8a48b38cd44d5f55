#include "config/Build_BankLevelConfig.h"

const config::Fields<Build_BankLevelConfig::Self>& Build_BankLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),           HD_FIELD(MaxContent), HD_FIELD(ProductInterval),
                                             HD_FIELD(ProductValue), HD_FIELD(Cost),       HD_FIELD(Exp),
                                             HD_FIELD(MaxExp),       HD_FIELD(SkinName)};
    return fields;
}

template class ConfigRow<Build_BankLevelConfig>;
