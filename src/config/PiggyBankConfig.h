#pragma once
#include "config/ConfigRow.h"

/// A phase of the piggy bank, used one after the other in list order.
struct PiggyBankConfig : ConfigRow<PiggyBankConfig> {
    int ID = 0;
    int Start = 0;
    int Target = 0;
    int PackId = 0;
    int Discount = 0;
    int PiggyBankSave = 0;
    int PopupNum = 0;
    int During = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<PiggyBankConfig>;
