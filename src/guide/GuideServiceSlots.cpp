/*
 * Fills function slots in FuncGuideServices and one guide step with lambdas that reach stages,
 * screens and battle roles, then registers step types by name. The lambdas fetch the manager
 * singletons when they are called, so Regist itself asks for none of them.
 */
#include "guide/GuideServiceSlots.h"

#include <memory>

#include "battle/sides/BattlePlayerManager.h"
#include "data/battledata/EquipmentAction.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/GuideStep.h"
#include "guide/GuideStep_ClickButtonPitchWork.h"
#include "guide/GuideStep_EquipTypeCharging.h"
#include "guide/GuideStep_EquipTypeConstant.h"
#include "guide/GuideStep_WaitForNoPopup.h"
#include "guide/GuideStep_WaitForUIShow.h"
#include "guide/UIDialogue.h"
#include "guide/UIGuide.h"
#include "data/progression/MainLevelManager.h"
#include "ui/core/UIManager.h"

namespace {
// Registers a factory rather than an object, so each call of it makes a fresh step with its own
// state.
template <class T>
void Step(const char* name) {
    GuideStep::Regist(name, [] { return std::make_shared<T>(); });
}
}  // namespace

void GuideServiceSlots::Regist() {
    FuncGuideServices::CurrentStage() = [] { return MainLevelManager::Instance().CurStage(); };
    FuncGuideServices::LevelStageName() = [](int id) { return MainLevelManager::Instance().LevelStageName(id); };
    FuncGuideServices::IsUIShowing() = [](const std::string& path) {
        // A screen the manager does not find counts as not showing.
        auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    };
    FuncGuideServices::ShowUI() = [](const std::string& path, const FuncGuideServices::ShowArgs& args) {
        UIManager::Instance().ShowOrLog(path, "GuideManager", args);
    };
    FuncGuideServices::CloseUI() = [](const std::string& path) { UIManager::Instance().Close(path); };
    FuncGuideServices::GuideShowPanel() = [](int id) { UIGuide::ShowPanel(id); };
    FuncGuideServices::DialogueStartShow() = [](int id) { UIDialogue::StartShow(id); };
    // The first non-null entry with a matching ID decides the answer, even when its action is
    // absent or not started. No player list, or no match, means false.
    GuideStep_EquipTypeConstant::EquipSkillRunning() = [](int roleId) {
        const auto* roles = BattlePlayerManager::Instance().PlayerList();
        if (!roles) return false;
        for (const auto& role : *roles)
            if (role && role->ID == roleId) return role->equipAction != nullptr && role->equipAction->IsStart();
        return false;
    };

    Step<GuideStep_ClickButtonPitchWork>("GuideStep_ClickButtonPitchWork");
    Step<GuideStep_EquipTypeCharging>("GuideStep_EquipTypeCharging");
    Step<GuideStep_EquipTypeConstant>("GuideStep_EquipTypeConstant");
    Step<GuideStep_WaitForNoPopup>("GuideStep_WaitForNoPopup");
    Step<GuideStep_WaitForUIShow>("GuideStep_WaitForUIShow");
}
