#pragma once

namespace NuvoFramework::Persistent {

/// The progress an activity pass unlocks its rows by; the running activity answers it.
class IPassRewardsProgress {
public:
    virtual ~IPassRewardsProgress() = default;
    virtual int GetProgress() const = 0;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::IPassRewardsProgress;
