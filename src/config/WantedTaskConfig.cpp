/*
 * Binds the wanted task columns and answers two questions about a row's target lists.
 */
#include "config/WantedTaskConfig.h"

#include <algorithm>

#include "framework/Log.h"

const config::Fields<WantedTaskConfig::Self>& WantedTaskConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),         HD_FIELD(DropID),        HD_FIELD(DropIDNum),
                                             HD_FIELD(TargetType), HD_FIELD(TargetNum),     HD_FIELD(TargetStage),
                                             HD_FIELD(TargetName), HD_FIELD(DialogueStart), HD_FIELD(DialogueEnd)};
    return fields;
}

bool WantedTaskConfig::CheckTargets() const {
    // Compares lengths only; two empty lists pass.
    if (TargetType.size() == TargetNum.size()) return true;
    Log::Error("悬赏任务配置 : 目标种类与目标数量Count不一致,检查WantedTaskConfig.xlsx", LogColor::green);
    return false;
}

int WantedTaskConfig::LowestTargetStage() const {
    // The empty case is split off because min_element would return end(), which must not be
    // dereferenced.
    return TargetStage.empty() ? 0 : *std::min_element(TargetStage.begin(), TargetStage.end());
}

template class ConfigRow<WantedTaskConfig>;
