#pragma once
#include "config/ConfigRow.h"
#include "config/PoolTableColumns.h"

/// A recruit tier of the shelf shop's recruit screen, shown in list order.
struct ChoukaDropGroupConfig : ConfigRow<ChoukaDropGroupConfig>, PoolTableColumns {
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ChoukaDropGroupConfig>;
