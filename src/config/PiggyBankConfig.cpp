/*
 * Names the eight columns of a piggy bank phase in a static list that is built once and shared by
 * all later calls.
 */
#include "config/PiggyBankConfig.h"

const config::Fields<PiggyBankConfig::Self>& PiggyBankConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),       HD_FIELD(Start),    HD_FIELD(Target),
                                             HD_FIELD(PackId),   HD_FIELD(Discount), HD_FIELD(PiggyBankSave),
                                             HD_FIELD(PopupNum), HD_FIELD(During)};
    return fields;
}

template class ConfigRow<PiggyBankConfig>;
