/*
 * Connects the instance screens to the code that opens them by name or through a slot. The
 * registry gets each screen class under its name, and the slots declared among the progression
 * data get functions that call the UI manager and the expedition map manager. In this way the data
 * code can open screens or set up the map without including any screen header.
 */
#include "screens/instances/InstancesScreenSlots.h"

#include "data/progression/ExpeditionMapSceneSlots.h"
#include "data/progression/InstanceScreenSlots.h"
#include "screens/instances/ExpeditionInstanceMapMgr.h"
#include "screens/instances/charfrag/UICharFragInstanceChooseFragPopup.h"
#include "screens/instances/charfrag/UICharFragInstanceInfo.h"
#include "screens/instances/charfrag/UICharFragInstanceMain.h"
#include "screens/instances/miner/UIMinerBuffList.h"
#include "screens/instances/miner/UIMinerInfo.h"
#include "screens/instances/miner/UIMinerMain.h"
#include "screens/instances/expedition/UIExpeditionInstanceAid.h"
#include "screens/instances/expedition/UIExpeditionInstanceDoctor.h"
#include "screens/instances/expedition/UIExpeditionInstanceFail.h"
#include "screens/instances/expedition/UIExpeditionInstanceHR.h"
#include "screens/instances/expedition/UIExpeditionInstanceMapMain.h"
#include "screens/instances/expedition/UIExpeditionInstanceSpring.h"
#include "screens/instances/expedition/UIExpeditionInstanceWarning.h"
#include "screens/instances/expedition/UIExpeditionInstanceWin.h"
#include "screens/instances/preview/UICharacterSkillPreview.h"
#include "screens/instances/preview/UIRoleInfo.h"
#include "screens/instances/debuff/UIDebuffInstanceBuffInfo.h"
#include "screens/instances/debuff/UIDebuffInstanceIntroduce.h"
#include "screens/instances/debuff/UIDebuffInstanceMain.h"
#include "screens/instances/debuff/UIDebuffInstanceRoleArray.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/core/UIManager.h"

// Has to run before any of these screens is opened by name and before a slot is called. The slots
// are plain assignments, so running it again would replace their functions, not stack them.
void InstancesScreenSlots::Regist() {
    // Each name is written out by hand beside its type, and the compiler doesn't compare the two.
    // A new or renamed screen therefore needs its line here kept in step with the name that
    // callers use.
    UIClassRegistry::Add<UICharFragInstanceMain>("", "UICharFragInstanceMain");
    UIClassRegistry::Add<UIMinerMain>("", "UIMinerMain");
    UIClassRegistry::Add<UIMinerBuffList>("", "UIMinerBuffList");
    UIClassRegistry::Add<UIMinerInfo>("", "UIMinerInfo");
    UIClassRegistry::Add<UIExpeditionInstanceMapMain>("", "UIExpeditionInstanceMapMain");
    UIClassRegistry::Add<UIExpeditionInstanceInfo>("", "UIExpeditionInstanceInfo");
    UIClassRegistry::Add<UIExpeditionInstanceHR>("", "UIExpeditionInstanceHR");
    UIClassRegistry::Add<UIExpeditionInstanceDoctor>("", "UIExpeditionInstanceDoctor");
    UIClassRegistry::Add<UIExpeditionInstanceSpring>("", "UIExpeditionInstanceSpring");
    UIClassRegistry::Add<UIExpeditionInstanceWarning>("", "UIExpeditionInstanceWarning");
    UIClassRegistry::Add<UIExpeditionInstanceAid>("", "UIExpeditionInstanceAid");
    UIClassRegistry::Add<UIExpeditionInstanceWin>("", "UIExpeditionInstanceWin");
    UIClassRegistry::Add<UIExpeditionInstanceFail>("", "UIExpeditionInstanceFail");
    UIClassRegistry::Add<UICharFragInstanceChooseFragPopup>("", "UICharFragInstanceChooseFragPopup");
    UIClassRegistry::Add<UICharFragInstanceInfo>("", "UICharFragInstanceInfo");
    UIClassRegistry::Add<UICharacterSkillPreview>("", "UICharacterSkillPreview");
    UIClassRegistry::Add<UIRoleInfo>("", "UIRoleInfo");
    UIClassRegistry::Add<UIDebuffInstanceMain>("", "UIDebuffInstanceMain");
    UIClassRegistry::Add<UIDebuffInstanceRoleArray>("", "UIDebuffInstanceRoleArray");
    UIClassRegistry::Add<UIDebuffInstanceIntroduce>("", "UIDebuffInstanceIntroduce");
    UIClassRegistry::Add<UIDebuffInstanceBuffInfo>("", "UIDebuffInstanceBuffInfo");
    // The caller supplies only the path, so the progression code needs to know neither the
    // screen's class nor the UI manager.
    InstanceScreenSlots::ShowScreen = [](const std::string& path) {
        UIManager::Instance().ShowOrLog(path, "InstanceManager");
    };
    // Fixes the three arguments of CloseAll in one place; code that calls the slot can't choose
    // them.
    InstanceScreenSlots::CloseAllScreens = [] { UIManager::Instance().CloseAll(true, false, false); };
    // The map manager is fetched inside the function, when the slot is called, so registering
    // doesn't touch it at start-up. Install and UnInstall form a pair, and both reach the same
    // instance.
    ExpeditionMapSceneSlots::Install = [] { ExpeditionInstanceMapMgr::Instance().Install(); };
    ExpeditionMapSceneSlots::UnInstall = [] { ExpeditionInstanceMapMgr::Instance().UnInstall(); };
}
