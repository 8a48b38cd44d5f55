#include "config/RecruitConfig.h"

#include "config/PoolTableColumns.h"

const config::Fields<RecruitConfig::Self>& RecruitConfig::ConfigColumns() {
    return PoolTableColumns<Self>();
}

template class ConfigRow<RecruitConfig>;
