#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// The framework's Android support class: packaged assets read through Java, and a few
/// device helpers.
class NuvoFrameworkAndroidPlugin {
public:
    static constexpr const char* HelperClass = "com.nuvoframework.helper.AndroidHelper";

    static bool IsAssetExists(const std::string& path);
    static std::string GetAssetString(const std::string& path);
    static std::vector<std::uint8_t> GetAssetBytes(const std::string& path);
    static std::string GetSpecielDevicesID();
    static void QuitGame();
    /// Throws `GameException`: the helper library is missing from the build.
    [[noreturn]] static void ErrorNotSupport();
};
