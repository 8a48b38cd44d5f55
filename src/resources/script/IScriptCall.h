#pragma once
#include "engine/core/Routine.h"

/// The script bridge: loads the script environment, then runs its pre-start and start entries.
class IScriptCall {
public:
    virtual ~IScriptCall() = default;
    /// Its caller waits for it to end.
    virtual engine::Routine Load() = 0;
    virtual void PreStartRun() = 0;
    /// Runs the pre-start entry first when it has not run yet.
    virtual void StartRun() = 0;
};
