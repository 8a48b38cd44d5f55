#pragma once
#include <string>

#include "framework/Singleton.h"

/// Where the maker's web services are and how this game names itself to them: settings
/// of the build (see src/CMakeLists.txt), empty by default so that a build without them
/// starts without a network. The access codes and app ids identify the game; they are
/// not secrets.
class ZarnetServiceSettings : public NuvoFramework::Singleton::Singleton<ZarnetServiceSettings> {
public:
    ZarnetServiceSettings();

    /// Base address of the remote-configuration service ("https://host").
    std::string remoteConfigUrl;
    std::string androidCode;
    std::string androidAppId;
    std::string iosCode;
    std::string iosAppId;
    /// Base address of the advert-link service and its access code (UUID form).
    std::string reviewUrl;
    std::string reviewCode;
    /// Whole seconds a request to either service may take before it counts as failed.
    int requestTimeoutSeconds = 10;

    /// The maker's web host of the privacy and terms pages, and the game's social page.
    std::string webHostUrl;
    std::string followUsUrl;
};

HD_SINGLETON_EXTERN(ZarnetServiceSettings);
