/*
 * Carries one rewarded video request from the click to its answer. LookVideo keeps the callback
 * and placement in members and LookEnd reads them back, so one request has to end before the next
 * begins.
 */
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "platform/AdvertHooks.h"
#include "platform/SDKHelper.h"
#include "platform/SdkADManager.h"

namespace {
constexpr int FailToastLangId = 56;
}

void SDKHelper::LookVideo(std::function<void(bool)> callback, AD_Placement placement) {
    Log::Info(">>>>on_click_to_look_video...", LogColor::green);
    AdvertHooks& hooks = AdvertHooks::Instance();
    AdvertHooks::Call(hooks.ShowClickMask);
    sVidioCallback = std::move(callback);
    vidioID = static_cast<int>(placement);
    // The skip switch returns before PauseBGM, so the callback then runs with the music still
    // playing.
    if (isJumpAD) {
        LookEnd(true);
        return;
    }
    AudioManager::Instance()->PauseBGM();
    SdkADManager::Instance().ShowRewarded([this](bool aTag) { LookEnd(aTag); }, std::to_string(vidioID), "");
}

void SDKHelper::LookEnd(bool aTag) {
    AdvertHooks& hooks = AdvertHooks::Instance();
    AdvertHooks::Call(hooks.CloseClickMask);
    // Answering comes before ResumeBGM, so after PauseBGM the callback still finds the music
    // paused.
    if (sVidioCallback) sVidioCallback(aTag);
    if (aTag)
        AdvertHooks::Call(hooks.CountLookAD, vidioID);
    else
        AdvertHooks::Call(hooks.Toast, FailToastLangId);
    AudioManager::Instance()->ResumeBGM();
}
