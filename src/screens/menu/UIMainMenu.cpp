#include "screens/menu/UIMainMenu.h"

#include <algorithm>

#include "config/BonusTaskConfig.h"
#include "data/OpenFuncManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/offers/GrowPackManager.h"
#include "data/offers/PassRewardsManager.h"
#include "data/shop/WeekSignManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskDataManager.h"
#include "ui/EngineHelper.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
bool IsOpen(int feature) { return OpenFuncManager::Instance().IsFuncOpen(feature); }

constexpr std::pair<UIMainMenuDock::ButtonGroupType, const char*> GroupRoots[] = {
    {UIMainMenuDock::ButtonGroupType::Daily, "_UpperRightRect/Content/_DailyButtons"},
    {UIMainMenuDock::ButtonGroupType::Challenge, "_UpperRightRect/Content/_ChallengeButtons"},
    {UIMainMenuDock::ButtonGroupType::Fund, "_UpperRightRect/Content/_FundButtons"},
    {UIMainMenuDock::ButtonGroupType::TimeLimitPack, "_DownLeftRect/_TimeLimitPackButtons"},
    {UIMainMenuDock::ButtonGroupType::Activity, "_DownLeftRect/_ActivityButtons"},
};
}  // namespace

int UIMainMenu::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UIMainMenu::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIMainMenu::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    image_UpperRightBg = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "_UpperRightRect/Content");
    image_DownLeftBg = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "_DownLeftRect");
    image_UpperLeftBg = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "_UpperLeftRect");
}

void UIMainMenu::OnAwake() {
    SetIsAdaptAnchors(true);
    for (const auto& [group, path] : GroupRoots) {
        engine::Transform* groupRoot = EngineHelper::FindTheChildNode(RootAniTrans(), path);
        dock.GroupToRootTrans[group] = groupRoot;
        if (groupRoot) groupRoot->gameObject()->SetActive(false);
    }
    dock.onGroupRebuilt = [this] { CheckButtonsBg(); };
    // Reported first, so the daily task stands before the sign-in in its row.
    SetDaliyTaskButton();
}

void UIMainMenu::OnShow(const ShowArgs&) {
    SetDaliyTaskButton();
    OnRefreshButtonState();
    CheckButtonsBg();
}

void UIMainMenu::OnClose() { dock.CollapseAllContentList(); }

void UIMainMenu::SetDaliyTaskButton() {
    dock.SetButtonState(ButtonGroupType::Daily, ButtonType::DaliyTask, IsOpen(daliyTaskFuncID));
}

void UIMainMenu::OnRefreshButtonState() {
    dock.SetButtonState(ButtonGroupType::Daily, ButtonType::Sign,
                        !WeekSignManager::Instance().IsAllWeekSignOver() && IsOpen(daliySignFuncID));
    const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData();
    const int bonusClaimed = tasks ? tasks->BonusTaskGetPro : 0;
    dock.SetButtonState(ButtonGroupType::Challenge, ButtonType::BonusTask,
                        bonusClaimed < static_cast<int>(BonusTaskConfig::ConfigList().size()) && IsOpen(bonusTaskFuncID));
    dock.SetButtonState(ButtonGroupType::Challenge, ButtonType::Wanted, IsOpen(wantedFuncID));
    const GrowPackManager& packs = GrowPackManager::Instance();
    dock.SetButtonState(ButtonGroupType::TimeLimitPack, ButtonType::ResourceGrowPack,
                        IsOpen(growPackFuncID) && !packs.ActiveResoucePackList().empty());
    dock.SetButtonState(ButtonGroupType::TimeLimitPack, ButtonType::ChapterGrowPack,
                        IsOpen(growPackFuncID) && !packs.ActiveChapterPackList().empty());
    dock.SetButtonState(ButtonGroupType::Challenge, ButtonType::Achievement, AchievementManager::Instance().Unlock());
    const PassRewardsManager& passes = PassRewardsManager::Instance();
    for (auto [pass, type] : {std::pair{1, ButtonType::PassReward1}, std::pair{2, ButtonType::PassReward2}})
        dock.SetButtonState(ButtonGroupType::Fund, type, passes.IsChapterUnlock(pass) && passes.HasPassReward(pass));
    SetCombinationActivityBtn();
}

void UIMainMenu::SetCombinationActivityBtn() {
    std::vector<ButtonState> states;
    for (const auto& activity : ZarnetActivityManager::Instance().CombinationActivityList())
        if (activity) states.push_back(ButtonState{activity->IsActive(), activity, ButtonType::CombinationActivity});
    dock.UpdateButtonState(ButtonGroupType::Activity, ButtonType::CombinationActivity, states);
}

void UIMainMenu::CheckButtonsBg() {
    for (const auto& image : {image_UpperRightBg, image_DownLeftBg, image_UpperLeftBg}) {
        if (!image) continue;
        engine::Transform* node = image->transform();
        bool any = false;
        for (int i = 0; i < node->childCount() && !any; ++i) any = node->GetChild(i)->gameObject()->IsActiveSelf();
        engine::Color color = image->color();
        color.a = any ? 1.f : 0.f;
        image->SetColor(color);
    }
}
