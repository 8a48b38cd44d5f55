#include "screens/instances/InstancesScreenSlots.h"

#include <nlohmann/json.hpp>

#include "data/progression/ExpeditionMapSceneSlots.h"
#include "data/progression/InstanceScreenSlots.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/CameraOrthAreaContr.h"
#include "screens/instances/ExpeditionInstanceMapMgr.h"
#include "screens/instances/charfrag/UICharFragInstanceChooseFragPopup.h"
#include "screens/instances/charfrag/UICharFragInstanceInfo.h"
#include "screens/instances/charfrag/UICharFragInstanceMain.h"
#include "screens/instances/debuff/UIDebuffInstanceBuffInfo.h"
#include "screens/instances/debuff/UIDebuffInstanceIntroduce.h"
#include "screens/instances/debuff/UIDebuffInstanceMain.h"
#include "screens/instances/debuff/UIDebuffInstanceRoleArray.h"
#include "screens/instances/expedition/UIExpeditionInstanceMapMain.h"
#include "screens/instances/miner/UIMinerMain.h"
#include "ui/UIClassRegistry.h"
#include "ui/UIManager.h"

void InstancesScreenSlots::Regist() {
    UIClassRegistry::Add<UICharFragInstanceMain>("", "UICharFragInstanceMain");
    UIClassRegistry::Add<UIMinerMain>("", "UIMinerMain");
    UIClassRegistry::Add<UIExpeditionInstanceMapMain>("", "UIExpeditionInstanceMapMain");
    UIClassRegistry::Add<UIExpeditionInstanceInfo>("", "UIExpeditionInstanceInfo");
    UIClassRegistry::Add<UICharFragInstanceChooseFragPopup>("", "UICharFragInstanceChooseFragPopup");
    UIClassRegistry::Add<UICharFragInstanceInfo>("", "UICharFragInstanceInfo");
    UIClassRegistry::Add<UIDebuffInstanceMain>("", "UIDebuffInstanceMain");
    UIClassRegistry::Add<UIDebuffInstanceRoleArray>("", "UIDebuffInstanceRoleArray");
    UIClassRegistry::Add<UIDebuffInstanceIntroduce>("", "UIDebuffInstanceIntroduce");
    UIClassRegistry::Add<UIDebuffInstanceBuffInfo>("", "UIDebuffInstanceBuffInfo");
    InstanceScreenSlots::ShowScreen = [](const std::string& path) {
        UIManager::Instance().ShowOrLog(path, "InstanceManager");
    };
    InstanceScreenSlots::CloseAllScreens = [] { UIManager::Instance().CloseAll(true, false, false); };
    ExpeditionMapSceneSlots::Install = [] { ExpeditionInstanceMapMgr::Instance().Install(); };
    ExpeditionMapSceneSlots::UnInstall = [] { ExpeditionInstanceMapMgr::Instance().UnInstall(); };
    engine::ComponentRegistry::Register<CameraOrthAreaContr>(
        "CameraOrthAreaContr", [](CameraOrthAreaContr& c, const nlohmann::json& j, const engine::TemplateContext&) {
            CameraParameter& p = c.m_curCameraParameter;
            p.IsCanScale = j.value("IsCanScale", p.IsCanScale);
            p.CamSizeMin = j.value("CamSizeMin", p.CamSizeMin);
            p.CamSizeMax = j.value("CamSizeMax", p.CamSizeMax);
        });
}
