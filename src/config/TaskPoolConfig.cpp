/*
 * Lists the columns of a pool task and evaluates its condition in the Pool dialect.
 */
#include "config/TaskPoolConfig.h"

#include "config/TaskCondition.h"

const config::Fields<TaskPoolConfig::Self>& TaskPoolConfig::ConfigColumns() {
    // The shared condition columns sit between the row's own two groups, matching the cell order
    // of a data line.
    static const config::Fields<Self> fields{
        {HD_FIELD(ID), HD_FIELD(UnlockType), HD_FIELD(UnlockValue), HD_FIELD(DisplayType), HD_FIELD(DisplayValue)},
        ConditionTaskColumns::Columns<Self>(),
        {HD_FIELD(Progress), HD_FIELD(MainBtnsToggle), HD_FIELD(MenueName), HD_FIELD(FuncOpenId)}};
    return fields;
}

bool TaskPoolConfig::Passes(const std::vector<int>& eventArgs) const {
    return TaskCondition::Evaluate(TaskCondition::Dialect::Pool, *this, eventArgs);
}

// Pairs with the extern template in the header, which keeps other units from instantiating it.
template class ConfigRow<TaskPoolConfig>;
