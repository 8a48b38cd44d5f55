#pragma once
#include "data/MinimalFuncManager.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the wanted tasks; its members come with the feature.
struct WantedTaskLocalData : LocalDataRecord<WantedTaskLocalData> {
    using Self = WantedTaskLocalData;
    HD_JSON_FIELDS()
};

/// So far chapter ends and the main battles' kills only reach it; the wanted tasks come
/// with the feature.
class WantedTaskManager : public MinimalFuncManager<WantedTaskManager, WantedTaskLocalData> {
public:
    /// Raised with every move to the next task.
    engine::Delegate<void()> NextTaskTriggered;

    /// At every chapter end: the task of the new chapter becomes current.
    void NextTask() { NextTaskTriggered.Invoke(); }

    /// Raised with every kill counted: the soldier type and the count.
    engine::Delegate<void(int, int)> ProgressUpdated;

    /// The kill hook of the main battles: `count` more kills of soldier type `kind`.
    void UpdateProgress(int kind, int count) { ProgressUpdated.Invoke(kind, count); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WantedTaskLocalData;
using NuvoFramework::Persistent::WantedTaskManager;
