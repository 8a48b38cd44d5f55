/*
 * Turns the configured role id into a button target for the current battle mode and shows the
 * guide panel there. The press goes to the virtual OnPressed, so a derived step can decide whether
 * it ends the step.
 */
#include "guide/GuideStep_EquipTypeCharging.h"

#include "battle/SGameManager.h"
#include "config/GuideConfig.h"
#include "framework/Log.h"
#include "guide/GuideSkillButton.h"
#include "guide/UIGuide.h"

int GuideStep_EquipTypeCharging::RoleId() const {
    if (!config || config->CustomParam.empty()) return 0;
    // std::stoi throws both on text without a leading number and on a value beyond int; either way
    // the id becomes 0.
    try {
        return std::stoi(config->CustomParam[0]);
    } catch (const std::exception&) {
        Log::Warning("GuideStep: bad role id " + config->CustomParam[0], LogColor::yellow);
        return 0;
    }
}

void GuideStep_EquipTypeCharging::Excute() { Highlight(); }

void GuideStep_EquipTypeCharging::Highlight() {
    const GuideSkillButton::Target t =
        GuideSkillButton::For(SGameManager::Instance().CurBattleType, GuideSkillButton::SiteOf(RoleId()));
    UIGuide::ShowPanelByCustomGuideStep(config->ID, t.screen, t.path, [this](engine::Transform*) { OnPressed(); });
}
