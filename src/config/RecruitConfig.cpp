/*
 * Takes the whole column list from `PoolTableColumns`, bound to this row type.
 */
#include "config/RecruitConfig.h"

const config::Fields<RecruitConfig::Self>& RecruitConfig::ConfigColumns() { return PoolTableColumns::Columns<Self>(); }

template class ConfigRow<RecruitConfig>;
