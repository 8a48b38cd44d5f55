#pragma once

struct ActivityPassRewardConfig;

namespace NuvoFramework::Persistent {

class ZarnetCombinationActivity;

/// The level settings of a combination activity's pass, as its level bar and pop-ups read them.
class ActivityPassLevels {
public:
    /// The `ActivityPassRewardConfig` row the activity's config names, server row first.
    /// A row without exp per level cannot give a level (levels divide by it): it is refused
    /// with a designer error and gives null, as does a missing row (logged by the lookup).
    static const ActivityPassRewardConfig* Config(const ZarnetCombinationActivity& activity);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ActivityPassLevels;
