#pragma once
#include "config/ConfigRow.h"

/// One wanted poster of the chain: the soldier types to kill in the main stages and its reward.
struct WantedTaskConfig : ConfigRow<WantedTaskConfig> {
    int ID = 0;
    int DropID = 0;
    int DropIDNum = 0;
    config::IntList TargetType;
    config::IntList TargetNum;
    config::IntList TargetStage;
    config::IntList TargetName;
    int DialogueStart = 0;
    int DialogueEnd = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// Whether every target type has its kill count; logs the designers' line when not.
    bool CheckTargets() const;
    /// The lowest of `TargetStage`, whose chapter the task belongs to; 0 without stages.
    int LowestTargetStage() const;
};

extern template class ConfigRow<WantedTaskConfig>;
