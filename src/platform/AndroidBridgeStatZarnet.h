#pragma once
#include <string>

/// Statistics and attribution calls of the maker's SDK.
class AndroidBridgeStatZarnet {
public:
    static constexpr const char* className = "com.zarnet.qjt.gp.stat.ZarnetStat";

    static void TrackEvent(const std::string& eventName, const std::string& paramsJson);
    static void SetUserCreateProperties(const std::string& attributeKVJson, const std::string& setWay);
    static void SetGameInfo(const std::string& gameInfoJson);
    static void SetDynamicSuperPropertiesDelegate();
    /// The event token is an attribution secret: it never reaches the log.
    static void TrackEventAdjust(const std::string& eventToken);
    static void TrackEventAdjust(const std::string& eventToken, double value);
};
