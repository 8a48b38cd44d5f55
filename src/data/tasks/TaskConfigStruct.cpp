/*
 * Picks the config table that belongs to a task kind and copies the row's id and counter rule into
 * a plain value, so the counter code can treat all three row types alike without holding a table
 * pointer.
 */
#include "data/tasks/TaskConfigStruct.h"

#include "config/BonusTaskConfig.h"
#include "config/DaliyTaskConfig.h"
#include "config/MainTaskConfig.h"

namespace {

template <class Row>
std::optional<TaskConfigStruct> Copy(int id) {
    const Row* row = Row::GetConfigByID(id);
    if (!row) return std::nullopt;
    return TaskConfigStruct{row->ID, CounterTaskRule::Of(*row)};
}

}  // namespace

std::optional<TaskConfigStruct> TaskConfigStruct::Of(int id, TaskFuncTP tp) {
    switch (tp) {
        case TaskFuncTP::BonusTask:
            return Copy<BonusTaskConfig>(id);
        case TaskFuncTP::MainTask:
            return Copy<MainTaskConfig>(id);
        default:
            return Copy<DaliyTaskConfig>(id);
    }
}
