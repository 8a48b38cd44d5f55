#pragma once
#include "engine/core/Routine.h"
#include "framework/SingletonBehaviour.h"

/// Starts the framework's services in their fixed order once the data has loaded.
class NuvoFrameworkFacade : public NuvoFramework::Singleton::SingletonBehaviour<NuvoFrameworkFacade> {
public:
    static void StartUp();
    /// The resource loader, the local data and the save records; nothing starts it.
    static engine::Routine Load();
};
