/*
 * Joins three column groups in cell order: the id, the columns inherited from the counter tasks,
 * then the chain's own.
 */
#include "config/MainTaskConfig.h"

const config::Fields<MainTaskConfig::Self>& MainTaskConfig::ConfigColumns() {
    static const config::Fields<Self> fields{{HD_FIELD(ID)},
                                             CounterTaskColumns::Columns<Self>(),
                                             {HD_FIELD(NextTask), HD_FIELD(MianBtnsToggle), HD_FIELD(MenueName)}};
    return fields;
}

template class ConfigRow<MainTaskConfig>;
