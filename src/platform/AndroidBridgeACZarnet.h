#pragma once
#include <string>

/// Account and cloud-save calls of the maker's SDK.
class AndroidBridgeACZarnet {
public:
    static constexpr const char* className = "com.zarnet.qjt.gp.login.ZarnetLogin";

    static void Login();
    static void BindAccount(const std::string& accountType);
    static void GetCloudSave();
    static void SetCloudSave(int sed, const std::string& cloudSave);
    static void DeleteCloudSave();
};
