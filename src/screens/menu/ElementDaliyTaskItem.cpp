/*
 * Draws one row of the daily task list and handles its claim. UpdateInfo stores the row number,
 * subscribes to the claim message and calls Refresh, which looks up the task at that place in the
 * shared order and shows one of three states. A tap refreshes again, books the claim and then
 * sends icons flying to the owning screen's icon.
 */
#include "screens/menu/ElementDaliyTaskItem.h"

#include <string>

#include "config/DaliyTaskConfig.h"
#include "data/CommonData.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "platform/SDKHelper.h"
#include "screens/menu/UIDaliyTask.h"
#include "ui/widgets/AnimBundle.h"
#include "ui/widgets/ExComParts.h"

namespace {
constexpr const char* FlyingPoint = "Prefabs/UI/Common/_Image_DailyTaskActive";
constexpr int FlyingPoints = 6;
}  // namespace

ElementDaliyTaskItem::~ElementDaliyTaskItem() { Listen(false); }

void ElementDaliyTaskItem::Listen(bool on) {
    if (on == listening) return;
    listening = on;
    if (on) MsgManager::Instance().Register(BattleMsg::GetDailyTask, refreshHandler);
    else if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::GetDailyTask, refreshHandler);
}

void ElementDaliyTaskItem::FindMember() {
    engine::UiRect* root = Root();
    button_self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    recTrans_State1 = Child<engine::UiRect>("_State1");
    recTrans_State2 = Child<engine::UiRect>("_State2");
    recTrans_State3 = Child<engine::UiRect>("_State3");
    recTrans_ActiveIcon = Child<engine::UiRect>("_Img_ActiveIcon");
    text_TaskName = Child<engine::Text>("Text_TaskName");
    text_TaskProgress = Child<engine::Text>("Text_TaskProgress");
    text_ActiveRewardNum = Child<engine::Text>("Text_ActiveRewardNum");
}

void ElementDaliyTaskItem::OnInit() {
    if (button_self) button_self->onClick().AddListener(this, &ElementDaliyTaskItem::OnClick);
}

void ElementDaliyTaskItem::UpdateInfo(MsgArgs* args) {
    row = RowOf(args);
    // Listen returns early when nothing changes, so a row that is still bound must go off first to
    // be registered anew.
    Listen(false);
    Listen(true);
    Refresh();
}

// Undoes both OnInit and UpdateInfo. UpdateInfo restores only the subscription, so the tap needs
// OnInit again.
void ElementDaliyTaskItem::Dispose() {
    Listen(false);
    if (button_self) button_self->onClick().RemoveListener(this, &ElementDaliyTaskItem::OnClick);
}

void ElementDaliyTaskItem::Refresh() {
    TaskDataManager& tasks = TaskDataManager::Instance();
    const std::vector<int>& order = tasks.DaliyTaskOrder;
    // A row outside the order keeps whatever it showed last.
    if (row < 0 || row >= static_cast<int>(order.size())) return;
    const int taskId = order[static_cast<std::size_t>(row)];
    // Named by its task, so a row keeps its path whichever place the sort gives it.
    if (engine::Transform* root = linkedTrans()) root->gameObject()->SetName(std::to_string(taskId));
    config = DaliyTaskConfig::GetConfigByID(taskId);
    const DaliyTaskData* entry = tasks.GetDaliyTaskData(taskId);
    if (!config || !entry || !entry->Data) return;
    curPro = entry->Data->CurPro;
    const int all = config->AllPro;
    const bool claimed = curPro == TaskData::Claimed;
    const bool complete = !claimed && curPro >= all;
    ExComParts::Show(recTrans_State1, !claimed && !complete);
    ExComParts::Show(recTrans_State2, complete);
    ExComParts::Show(recTrans_State3, claimed);
    if (button_self) button_self->SetInteractable(complete);
    // With a goal of 5, progress 3 shows 3 of 5 and progress 7 shows 5 of 5; a claimed task also
    // shows 5, since its stored progress is a marker and not a count.
    const int shown = claimed || complete ? all : curPro;
    if (text_TaskProgress) text_TaskProgress->SetText(Formula::FormatNumber(shown) + "/" + Formula::FormatNumber(all));
    if (text_ActiveRewardNum) text_ActiveRewardNum->SetText(std::to_string(config->ActiveValue));
    if (text_TaskName) text_TaskName->SetText(Formula::GetLanguage(config->Des));
}

void ElementDaliyTaskItem::OnClick() {
    // Reads the progress as it is at the tap. A claimed task reads -1, which is below a positive
    // goal, so a repeated tap stops at the next line.
    Refresh();
    if (!config || curPro < config->AllPro) return;
    if (button_self) button_self->SetInteractable(false);
    // Copied by value because Refresh, which also runs on the claim message, can point config at
    // another task. The local name hides the member row from here on.
    const DaliyTaskConfig row = *config;
    engine::Transform* from = recTrans_ActiveIcon ? recTrans_ActiveIcon.get() : linkedTrans();
    // Measured before the claim, so a change in the list cannot move the starting point.
    const engine::Vector3 start = from ? from->position() : engine::Vector3{};
    TaskDataManager& tasks = TaskDataManager::Instance();
    // The claim mark and the activeness land in one save pass.
    tasks.DaliyTaskAwardGet(row.ID);
    tasks.AddTaskActive(row.ActiveValue);
    SDKHelper::Instance().Dot(DotID::DaliyTask, {row.ID});
    engine::Transform* target = ui ? ui->Get_Img_Icon() : nullptr;
    engine::Transform* parent = ui ? ui->RootTrans() : nullptr;
    // Only the animation is skipped here; the claim is already booked.
    if (!target || !parent) return;
    const CommonData& common = CommonData::Current();
    GameDriver::Instance()->StartRoutine(NuvoFramework::NuvoTool::AnimBundle::IGenerateTargetUI(
        start, target->position(), FlyingPoints, common.CoinExplodeRange, common.CoinExplodeTime,
        common.CoinExplodeFly, FlyingPoint, parent, nullptr, nullptr, common.CoinSecondsTime));
}
