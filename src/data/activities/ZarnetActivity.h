#pragma once
#include <cstdint>

namespace NuvoFramework::Persistent {

/// A server activity: its config row and when it runs, in seconds since 1970.
class ZarnetActivity {
public:
    virtual ~ZarnetActivity() = default;
    int configId = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetActivity;
