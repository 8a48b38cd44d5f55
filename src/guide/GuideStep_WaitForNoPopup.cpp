/*
 * Takes a duration from the step's parameter and ends the step after one unbroken stretch of that
 * length without a showing pop-up.
 */
#include "guide/GuideStep_WaitForNoPopup.h"

#include <charconv>
#include <system_error>

#include "config/GuideConfig.h"
#include "engine/core/Time.h"
#include "ui/core/UIManager.h"

void GuideStep_WaitForNoPopup::Excute() {
    seconds = 0;
    if (!config || config->CustomParam.empty()) return;
    const std::string& text = config->CustomParam[0];
    // A table text: "." whatever the process locale.
    float v = 0;
    // Text that does not start with a number, or is out of float range, gives 0 seconds.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    seconds = ec == std::errc() ? v : 0;
}

void GuideStep_WaitForNoPopup::Update() {
    bool popup = false;
    for (const auto& ui : UIManager::Instance().GetListCurrentPopupShowUIs())
        if (ui && ui->IsShowing()) popup = true;
    if (popup) {
        // A pop-up restarts the count instead of pausing it: after 1.5 of 2 seconds, the full 2
        // are due again.
        timer = 0;
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer > seconds) End();
}
