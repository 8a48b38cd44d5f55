/*
 * Polls two role level screens on each update and puts the guide panel on the button of the first
 * one found showing; pressing that button ends the step.
 */
#include "guide/GuideStep_ClickButtonPitchWork.h"

#include "config/GuideConfig.h"
#include "guide/UIGuide.h"
#include "ui/core/UIManager.h"

void GuideStep_ClickButtonPitchWork::Update() {
    // Set once the panel has been asked for, so that later updates do not open it again.
    if (highlighted) return;
    for (const char* screen : {"Prefabs/UI/Role/Canvas_RoleLevelChild", "Prefabs/UI/Role/Canvas_AdvancedRoleLevelChild"}) {
        auto* ui = UIManager::Instance().GetUIByName(screen);
        if (!ui || !ui->IsShowing()) continue;
        highlighted = true;
        UIGuide::ShowPanelByCustomGuideStep(config->ID, screen, "Image_BG/_ButtonRoot/Button_PitchWork",
                                            [this](engine::Transform*) { End(); });
        return;
    }
}
