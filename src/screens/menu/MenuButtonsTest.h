#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/account/OpenFuncManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/WantedTaskManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "data/tasks/TaskDataManager.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "platform/SdkStatisticManager.h"
#include "screens/menu/MenuScreenSlots.h"
#include "ui/widgets/ExComParts.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/core/UIClassRegistry.h"

/// A screen that only writes down the arguments it was shown with; the test registers it
/// under the paths whose arguments it checks.
class ArgsProbeScreen : public NuvoFramework::HotFix::BaseUI {
public:
    static inline std::vector<std::string> paths;
    static inline std::vector<std::pair<std::string, NuvoFramework::UI::Base::ShowArgs>> shown;
    static int RegistSystem(const std::string& className) {
        for (const std::string& path : paths) UIManager::Instance().RegistFunctionCallFun(path, className);
        return 1;
    }
    void FindMember() override {}
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override { shown.emplace_back(AssetsName(), args); }
};

/// The home page's buttons over the sample data: the managers they read switched to fresh
/// records, the screen manager installed with `ArgsProbeScreen` under `ProbePaths`, and
/// every click statistic written down in `clicks` as its four texts joined by "|".
class MenuButtonsTest : public ScreenTestBase {
protected:
    static constexpr const char* ActivityScreen = "Prefabs/UI/Activity/Canvas_ProbeActivity";

    void SetUp() override {
        ScreenTestBase::SetUp();
        SetLanguages("59,天,,,,,\n60,时,,,,,\n61,分,,,,,\n62,秒,,,,,\n511089,成就·,,,,,\n521057,章节基金,,,,,\n"
                     "601201,夏日庆典,,,,,\n");
        OpenFuncManager::Instance().SwitchToCloudData();
        TaskDataManager::Instance().SwitchToCloudData();
        WantedTaskManager::Instance().SwitchToCloudData();
        AchievementManager::Instance().SwitchToCloudData();
        MainLevelManager::Instance().SwitchToCloudData();
        TaskByPoolManager::Instance().SwitchToCloudData();
        ZarnetActivityManager::Instance().SwitchToCloudData();
        ArgsProbeScreen::shown.clear();
        ArgsProbeScreen::paths = ProbePaths();
        std::vector<std::string> bare = ArgsProbeScreen::paths;
        for (const std::string& path : RealScreens()) bare.push_back(path);
        for (const std::string& path : bare) {
            const std::string name = path.substr(path.rfind('/') + 1);
            engine::AssetTestHooks::Add(path, engine::Template::FromJson(name, R"({"name": ")" + name +
                                                                                   R"(", "components": [{"type": "Canvas"}],
                "children": [{"name": "Container_Anim"}]})"));
        }
        UIClassRegistry::Add<ArgsProbeScreen>("Test", "ArgsProbeScreen");
        MenuScreenSlots::Regist();
        InstallScreens();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key == "ClickBtn") clicks.push_back(ClickTexts(value));
        });
    }
    virtual std::vector<std::string> ProbePaths() const {
        return {"Prefabs/UI/PassRewards/Canvas_PassRewards", "Prefabs/UI/GrowPack/Canvas_ChapterGrowPack", ActivityScreen};
    }
    /// Paths whose real screen class opens, over the same bare template as the probes.
    virtual std::vector<std::string> RealScreens() const { return {}; }
    /// The four texts of a click statistic's parameters.
    static std::string ClickTexts(const std::string& json) {
        std::string out;
        for (int i = 0; i < 4; ++i) {
            const std::string key = "\"velmora_arg" + std::to_string(i) + "\":\"";
            const auto at = json.find(key);
            const auto from = at == std::string::npos ? json.size() : at + key.size();
            out += (i ? "|" : "") + json.substr(from, json.find('"', from) - from);
        }
        return out;
    }
    /// A running combination activity of config row 1 that ends in `endsIn` seconds.
    static std::shared_ptr<ZarnetCombinationActivity> Activity(int instance, std::int64_t endsIn) {
        auto activity = std::make_shared<ZarnetCombinationActivity>();
        activity->instanceID = instance;
        activity->activityType = 4;
        activity->ConfigId = 1;
        activity->startTime = TimeTools::GetTimeStamp() - 3600;
        activity->endTime = TimeTools::GetTimeStamp() + endsIn;
        activity->SetStates();
        return activity;
    }
    /// Replaces the stored activities.
    static void SetActivities(std::vector<std::shared_ptr<ZarnetCombinationActivity>> list) {
        ZarnetActivityManager& m = ZarnetActivityManager::Instance();
        m.activityRecordList.assign(list.begin(), list.end());
        m.DropCache(4);
    }
    static void Open(int feature) { OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(feature); }
    static bool Shown(const engine::Ref<engine::UiRect>& part) { return part && part->gameObject()->IsActiveSelf(); }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }

    std::vector<std::string> clicks;
};
