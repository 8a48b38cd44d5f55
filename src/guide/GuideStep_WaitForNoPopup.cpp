#include "guide/GuideStep_WaitForNoPopup.h"

#include <cstdlib>

#include "config/GuideConfig.h"
#include "engine/core/Time.h"
#include "ui/UIManager.h"

void GuideStep_WaitForNoPopup::Excute() {
    seconds = 0;
    if (!config || config->CustomParam.empty()) return;
    const std::string& text = config->CustomParam[0];
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    seconds = end != text.c_str() ? v : 0;
}

void GuideStep_WaitForNoPopup::Update() {
    bool popup = false;
    for (const auto& ui : UIManager::Instance().GetListCurrentPopupShowUIs())
        if (ui && ui->IsShowing()) popup = true;
    if (popup) {
        timer = 0;
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer > seconds) End();
}
