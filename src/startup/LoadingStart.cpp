#include "startup/LoadingStart.h"

#include "battle/BattleComponents.h"
#include "battle/behaviours/BehaviourElementSlots.h"
#include "battle/skills/PassiveConElementSlots.h"
#include "battle/skills/SkillElementSlots.h"
#include "battle/buffs/BuffElementSlots.h"
#include "config/FormulaTables.h"
#include "config/SpawnPoolReflection.h"
#include "data/account/AccountManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "guide/GuideServiceSlots.h"
#include "guide/GuideScreenSlots.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/community/CommunityScreenSlots.h"
#include "screens/instances/InstancesScreenSlots.h"
#include "screens/activities/ActivitiesScreenSlots.h"
#include "screens/offers/OffersScreenSlots.h"
#include "screens/roles/RolesScreenSlots.h"
#include "screens/settings/DeveloperPanel.h"
#include "screens/settings/SettingsScreenSlots.h"
#include "screens/menu/MenuScreenSlots.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/trading/TradingScreenSlots.h"
#include "startup/FrameworkController.h"
#include "startup/UILoading.h"
#include "startup/UILoginTips.h"
#include "ui/core/UiComponents.h"
#include "ui/core/UIManager.h"
#include "ui/core/UiScreenSlots.h"
#include "battle/equipment/EquipmentStateSlots.h"
#include "screens/battle/debuff/DebuffScreenSlots.h"

namespace {
/// What the game lends its lower layers before anything loads: the table readers, the
/// UI component kinds, the screens and the login prompt.
void RegisterGame() {
    FormulaTables::Install();
    UiComponents::Register();
    BattleComponents::Register();
    BehaviourElementSlots::Regist();
    SkillElementSlots::Regist();
    PassiveConElementSlots::Regist();
    BuffElementSlots::Regist();
    FrameworkSys::SpawnPoolReflection::Regist();
    GuideServiceSlots::Regist();
    UiScreenSlots::Regist();
    MenuScreenSlots::Regist();
    BattleScreenSlots::Regist();
    CommunityScreenSlots::Regist();
    ShopScreenSlots::Regist();
    OffersScreenSlots::Regist();
    ActivitiesScreenSlots::Regist();
    RolesScreenSlots::Regist();
    SettingsScreenSlots::Regist();
    DeveloperPanel::Install();
    DeveloperPanel::LoadingFont() = [] { return UILoading::font ? UILoading::font->name() : std::string(); };
    GuideScreenSlots::Regist();
    EquipmentStateSlots::Regist();
    DebuffScreenSlots::Regist();
    AccountManager::ShowLoginTips = [] { UILoginTips::Instance().Show(); };
    AccountManager::RestartGame = [] { FrameworkController::Instance().RestartGame(); };
    InstancesScreenSlots::Regist();
    TradingScreenSlots::Regist();
}

/// The least root canvas when its template is missing: only the global layer.
engine::SceneObject* BuildBareRootCanvas() {
    Log::Error(std::string("LoadingStart: no root canvas template ") + UIManager::RootCanvasTemplate, LogColor::red);
    engine::SceneObject* canvasRoot = engine::SceneObject::Create("Canvas_Root");
    canvasRoot->SetTag("Canvas_Root");
    engine::UiRect::Ensure(canvasRoot);
    canvasRoot->AddComponent<engine::Canvas>();
    engine::SceneObject* global = engine::SceneObject::Create("Canvas_RootGlobal");
    auto* rect = engine::UiRect::Ensure(global);
    rect->SetParent(canvasRoot->transform(), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeOffset({0, 0});
    return canvasRoot;
}
}  // namespace

engine::SceneObject* LoadingStart::BuildFirstScene() {
    engine::SceneObject::Create("Configs");
    // The root canvas with its layers, which the loading screen, the prompts and later the
    // screen manager all hang under; its template carries the UI camera and event system.
    UiComponents::Register();
    engine::SceneObject* canvasRoot = nullptr;
    if (auto* root = engine::Resources::Load<engine::Template>(UIManager::RootCanvasTemplate)) {
        canvasRoot = engine::Instantiate(root);
        // Found by name from here on, as the scene's own canvas would be.
        if (canvasRoot) canvasRoot->SetName("Canvas_Root");
    }
    if (!canvasRoot) canvasRoot = BuildBareRootCanvas();
    engine::KeepAcrossScenes(canvasRoot);
    // The clock's component drives every delayed call, so it stands from the start.
    TimeTools::Instance();
    engine::SceneObject* start = engine::SceneObject::Create("LoadingStart");
    start->AddComponent<LoadingStart>();
    return start;
}

void LoadingStart::Awake() {
    Log::Install();
    RegisterGame();
    if (Formula::CurLang().empty()) Formula::SetLanguage(engine::Application::systemLanguage());
    UILoading::Load();
}

void LoadingStart::Start() {
    Log::Info(">>Loading Start Initialized !", LogColor::green);
    ConfigsObj = engine::SceneObject::Find("Configs");
    if (ConfigsObj) engine::KeepAcrossScenes(ConfigsObj.get());
    FrameworkController::Instance().Inite();
}
