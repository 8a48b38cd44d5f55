/*
 * Walks a table of build settings and logs one information line for each empty one, naming the
 * setting and what the game goes without. The values are read at the moment of the call, so
 * settings filled in afterwards are still reported as empty. The web time source is tested apart
 * from the table.
 */
#include "platform/UnsetSettings.h"

#include <string>

#include "framework/Log.h"
#include "framework/WebTime.h"
#include "platform/ZarnetServiceSettings.h"
#include "platform/iap/StorePublicKey.h"

void UnsetSettings::Note() {
    const ZarnetServiceSettings& s = ZarnetServiceSettings::Instance();
    const struct {
        const char* name;
        // A copy, so the table does not depend on how long the source of each text lives.
        std::string value;
        const char* without;
    } settings[] = {
        {"HD_REMOTE_CONFIG_URL", s.remoteConfigUrl, "no remote configuration is fetched"},
        {"HD_REMOTE_CONFIG_CODE_ANDROID", s.androidCode,
         "the remote configuration has no access code (Android and others)"},
        {"HD_REMOTE_CONFIG_APPID_ANDROID", s.androidAppId,
         "the remote configuration has no app id (Android and others)"},
        {"HD_REMOTE_CONFIG_CODE_IOS", s.iosCode, "the remote configuration has no access code (iOS)"},
        {"HD_REMOTE_CONFIG_APPID_IOS", s.iosAppId, "the remote configuration has no app id (iOS)"},
        {"HD_REVIEW_URL", s.reviewUrl, "no review version is checked"},
        {"HD_REVIEW_CODE", s.reviewCode, "the review-version check has no access code"},
        {"HD_WEB_HOST_URL", s.webHostUrl, "the privacy and terms pages do not open"},
        {"HD_FOLLOW_US_URL", s.followUsUrl, "the social page does not open"},
        {"HD_STORE_PUBLIC_KEY", StorePublicKey::Get(), "the older store module refuses its purchases"},
    };
    // Only emptiness is tested: a setting with an unusable value passes silently.
    for (const auto& setting : settings)
        if (setting.value.empty())
            Log::Info(std::string("build setting ") + setting.name + " is empty: " + setting.without, LogColor::green);
    // Outside the table because its line has another wording, with no build setting to name.
    if (WebTime::Url().empty())
        Log::Info("the web time source has no address: the device clock stands", LogColor::green);
}
