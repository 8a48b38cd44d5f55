#pragma once
#include <string>

#include "framework/Singleton.h"

/// The statistics adapter. So far the loading milestones; the rest of the statistics
/// comes with the statistics service.
class AdapterSTZarnet : public NuvoFramework::Singleton::Singleton<AdapterSTZarnet> {
public:
    /// The event "init" with `init_id` and `desc`.
    void DotInit(const std::string& initId, const std::string& desc);
};
