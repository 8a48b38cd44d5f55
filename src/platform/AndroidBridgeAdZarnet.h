#pragma once
#include <string>

/// Advert calls of the maker's SDK.
class AndroidBridgeAdZarnet {
public:
    static constexpr const char* className = "com.zarnet.qjt.gp.ad.ZarnetAd";

    /// True when the advert of the placement (its number in decimal) is being shown.
    static bool ShowAd(const std::string& adPos);
};
