#pragma once
#include "config/ConfigRow.h"
#include "config/PoolTableColumns.h"

/// A role-recruiting pool (weighted pool columns).
struct RecruitConfig : ConfigRow<RecruitConfig>, PoolTableColumns {
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<RecruitConfig>;
