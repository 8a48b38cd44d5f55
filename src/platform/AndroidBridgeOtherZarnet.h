#pragma once
#include <string>

/// Rating, activities, redemption codes and the country code of the maker's SDK.
class AndroidBridgeOtherZarnet {
public:
    static constexpr const char* className = "com.zarnet.qjt.gp.other.ZarnetOther";

    static void Rate();
    static void GetActivity(const std::string& version, const std::string& activityType, const std::string& uId);
    static void CrashTest();
    static void DoRedemptionCode(const std::string& code);
    static std::string GetCountryCode();
};
