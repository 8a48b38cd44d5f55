/*
 * Turns the build's definitions into the start values of the settings object; a definition the
 * build leaves out counts as empty text.
 */
#include "platform/ZarnetServiceSettings.h"

#ifndef HD_REMOTE_CONFIG_URL
// The guard lets a value given by the build win over this fallback.
#define HD_REMOTE_CONFIG_URL ""
#endif
#ifndef HD_REMOTE_CONFIG_CODE_ANDROID
#define HD_REMOTE_CONFIG_CODE_ANDROID ""
#endif
#ifndef HD_REMOTE_CONFIG_APPID_ANDROID
#define HD_REMOTE_CONFIG_APPID_ANDROID ""
#endif
#ifndef HD_REMOTE_CONFIG_CODE_IOS
#define HD_REMOTE_CONFIG_CODE_IOS ""
#endif
#ifndef HD_REMOTE_CONFIG_APPID_IOS
#define HD_REMOTE_CONFIG_APPID_IOS ""
#endif
#ifndef HD_REVIEW_URL
#define HD_REVIEW_URL ""
#endif
#ifndef HD_REVIEW_CODE
#define HD_REVIEW_CODE ""
#endif
#ifndef HD_WEB_HOST_URL
#define HD_WEB_HOST_URL ""
#endif
#ifndef HD_FOLLOW_US_URL
#define HD_FOLLOW_US_URL ""
#endif

// Each definition must expand to a string literal, quotes included. `requestTimeoutSeconds` has no
// definition and keeps the 10 from its declaration.
ZarnetServiceSettings::ZarnetServiceSettings()
    : remoteConfigUrl(HD_REMOTE_CONFIG_URL),
      androidCode(HD_REMOTE_CONFIG_CODE_ANDROID),
      androidAppId(HD_REMOTE_CONFIG_APPID_ANDROID),
      iosCode(HD_REMOTE_CONFIG_CODE_IOS),
      iosAppId(HD_REMOTE_CONFIG_APPID_IOS),
      reviewUrl(HD_REVIEW_URL),
      reviewCode(HD_REVIEW_CODE),
      webHostUrl(HD_WEB_HOST_URL),
      followUsUrl(HD_FOLLOW_US_URL) {}

HD_SINGLETON_INSTANTIATE(ZarnetServiceSettings);
