/*
 * Checks on each update whether the awaited screen shows and then ends the step; without a
 * parameter it ends on the first update. With the mask option it opens the click mask during the
 * wait and closes it before ending.
 */
#include "guide/GuideStep_WaitForUIShow.h"

#include "config/GuideConfig.h"
#include "data/account/GuideManager.h"
#include "ui/core/UIManager.h"

namespace {
bool Showing(const std::string& path) {
    auto* ui = UIManager::Instance().GetUIByName(path);
    return ui && ui->IsShowing();
}
}  // namespace

void GuideStep_WaitForUIShow::Update() {
    if (!config || config->CustomParam.empty()) {
        End();
        return;
    }
    const bool mask = config->CustomParam.size() > 1 && config->CustomParam[1] == "true";
    if (Showing(config->CustomParam[0])) {
        if (mask && Showing(GuideManager::ClickMaskPath)) UIManager::Instance().Close(GuideManager::ClickMaskPath);
        // Checked again on each update, so a mask that gets closed during the wait is reopened,
        // unless an earlier attempt to show it failed.
        End();
    } else if (mask && !maskRefused && !Showing(GuideManager::ClickMaskPath)) {
        // A mask that cannot be built is logged once; the wait goes on without it.
        maskRefused = !UIManager::Instance().ShowOrLog(GuideManager::ClickMaskPath, "GuideStep_WaitForUIShow");
    }
}
