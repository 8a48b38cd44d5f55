#pragma once
#include "data/MinimalFuncManager.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the wanted tasks; its members come with the feature.
struct WantedTaskLocalData : LocalDataRecord<WantedTaskLocalData> {
    using Self = WantedTaskLocalData;
    HD_JSON_FIELDS()
};

/// So far a chapter end only reaches it; the wanted tasks come with the feature.
class WantedTaskManager : public MinimalFuncManager<WantedTaskManager, WantedTaskLocalData> {
public:
    /// Raised with every move to the next task.
    engine::Delegate<void()> NextTaskTriggered;

    /// At every chapter end: the task of the new chapter becomes current.
    void NextTask() { NextTaskTriggered.Invoke(); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WantedTaskLocalData;
using NuvoFramework::Persistent::WantedTaskManager;
