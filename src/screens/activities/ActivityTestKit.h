#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GachaManager.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "data/activities/TrialLevelManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/TimeTools.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/UIManager.h"

/// Stands in for a screen of another group at `Path`: keeps what it was last shown with.
template <const char* Path>
struct ScreenProbe : NuvoFramework::HotFix::BaseUI {
    static inline std::vector<NuvoFramework::UI::Base::ShowArgs> shown;
    static int RegistSystem(const std::string& className) {
        UIManager::Instance().RegistFunctionCallFun(Path, className);
        return 1;
    }
    void FindMember() override {}
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override { shown.push_back(args); }
};

/// The ground of the activity page tests.
namespace ActivityTestKit {

/// Every record an activity function keeps, fresh, and the main stage past the sample
/// activity's unlock stage.
inline void FreshRecords() {
    for (auto* m : std::initializer_list<IFuncDataManager*>{
             &MainLevelManager::Instance(), &TaskByPoolManager::Instance(), &PassRewardsByPoolManager::Instance(),
             &GachaByTotalTimesManager::Instance(), &TrialLevelManager::Instance(), &GiftPackByPoolManager::Instance(),
             &GachaManager::Instance()})
        m->SwitchToCloudData();
    TaskByPoolManager::Instance().Install();
    MainLevelManager::Instance().LocalData()->currentStage = 100106;
}

/// The sample's combination activity 1, started before today and ending `secondsLeft`
/// from now, its function records made.
inline std::shared_ptr<ZarnetCombinationActivity> SampleActivity(std::int64_t secondsLeft) {
    ZarnetActivity element;
    element.instanceID = 1;
    element.activityType = 4;
    element.startTime = TimeTools::NowDay0() - 10;
    element.endTime = TimeTools::GetTimeStamp() + secondsLeft;
    element.content[element.GetKey()] = R"({"CombinationActivityConfigId": 1})";
    auto activity = std::make_shared<ZarnetCombinationActivity>(element);
    activity->AddFuncs();
    return activity;
}

}  // namespace ActivityTestKit
