/*
 * Shows the current main task on the home page and pays its reward on a tap. SetExCom copies the
 * task from the local data, finds its config row and paints name, progress and state, or hides the
 * whole widget. OnClick opens the details screen while the task is unfinished and otherwise goes
 * to Claim, which credits the items, moves on to the next task and logs the claim. The painted
 * copy can lag behind the live data, so Claim checks the live task again before it pays.
 */
#include "screens/menu/ExComMianTask.h"

#include <fmt/format.h>

#include "config/MainTaskConfig.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

namespace {
constexpr const char* ShakeId = "shake";
constexpr const char* RunningIcon = "LoadImage/Img_MainTask_003";
constexpr const char* CompleteIcon = "LoadImage/Img_MainTask_002";
// Used by both the constructor and the destructor, so what is registered and what is removed
// cannot drift apart.
constexpr int MainTaskMsgs[] = {BattleMsg::UpdateMianTaskPro, BattleMsg::UpdateMianTask};
}  // namespace

ExComMianTask::ExComMianTask(engine::UiRect* root) : recTrans(root) {
    if (!root) return;
    button_self = root->gameObject()->GetComponent<engine::Button>();
    recTrans_Stade1 = ExComParts::ChildRect(root, "_Stade1");
    recTrans_Stade2 = ExComParts::ChildRect(root, "_Stade2");
    slider_Pro = ExComParts::Child<engine::Image>(root, "Slider_Pro");
    image_Icon = ExComParts::Child<engine::Image>(root, "Img_Icon");
    recTrans_redMainTask = ExComParts::ChildRect(root, "Img_Icon/_redMainTask");
    recTrans_Vfx_CommUI003 = ExComParts::ChildRect(root, "_Vfx_CommUI003");
    text_Pro = ExComParts::Child<engine::Text>(root, "Text/LC_500165/Text_Pro");
    text_Name = ExComParts::Child<engine::Text>(root, "Text_Name");
    if (button_self) button_self->onClick().AddListener(this, &ExComMianTask::OnClick);
    for (auto* tween : root->gameObject()->GetComponentsInChildren<engine::TweenAnimation>(true))
        tweens.emplace_back(tween);
    for (int msg : MainTaskMsgs)
        MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Bind(this, &ExComMianTask::OnMainTaskMsg));
}

ExComMianTask::~ExComMianTask() {
    if (!MsgManager::HasInstance()) return;
    // Binds the same object and method afresh instead of storing the handler, which relies on the
    // bus matching handlers by those two.
    for (int msg : MainTaskMsgs)
        MsgManager::Instance().UnRegister(msg, MsgManager::MsgDelegate::Bind(this, &ExComMianTask::OnMainTaskMsg));
}

void ExComMianTask::SetExCom() {
    const TaskDataLocalData* data = TaskDataManager::Instance().LocalData();
    // Copies the task, so the widget keeps showing this snapshot until the next SetExCom even if
    // the data moves on.
    mainTaskData = data ? data->CurMainTask : std::nullopt;
    const bool open = OpenFuncManager::Instance().IsFuncOpen(CommonData::Current().MainTaskFuncOpenID);
    // The row is looked up only when the task changes; plain progress updates reuse the one
    // already found.
    if (mainTaskData && mainTaskData->TaskID != id) {
        id = mainTaskData->TaskID;
        mainTaskConfig = MainTaskConfig::GetConfigByID(id);
    }
    // A task, an open feature and a config row are all required; lacking one, the widget is hidden
    // and its texts stay untouched.
    const bool shown = mainTaskData && open && mainTaskConfig;
    ExComParts::Show(recTrans, shown);
    if (!shown) return;
    const int target = mainTaskConfig->AllPro;
    if (text_Name) text_Name->SetText(TaskDataManager::GetMainTaskName(*mainTaskConfig));
    if (text_Pro) text_Pro->SetText(fmt::format(" {0}/{1} ", mainTaskData->CurPro, target));
    // Progress 3 of 4 fills 0.75; the cast comes before the division, which would otherwise be
    // done in integers. A target of 0 shows a full bar instead of dividing by zero.
    if (slider_Pro) slider_Pro->SetFillAmount(target > 0 ? static_cast<float>(mainTaskData->CurPro) / target : 1.f);
    ShowComplete(mainTaskData->CurPro >= target);
}

void ExComMianTask::ShowComplete(bool complete) {
    for (const auto& tween : tweens) {
        // The widget's other tweens are left alone; only those with the shake id follow the
        // completion state.
        if (!tween || tween->id != ShakeId) continue;
        if (complete) tween->Restart();
        else tween->Rewind();
    }
    if (image_Icon) image_Icon->SetSprite(IconSprites::Get(complete ? CompleteIcon : RunningIcon));
    ExComParts::Show(recTrans_Vfx_CommUI003, complete);
    ExComParts::Show(recTrans_redMainTask, complete);
    ExComParts::Show(recTrans_Stade2, complete);
    ExComParts::Show(recTrans_Stade1, !complete);
}

void ExComMianTask::OnClick() {
    if (!mainTaskData || !mainTaskConfig) return;
    // Progress equal to the target already counts as complete, the same limit SetExCom uses for
    // painting.
    if (mainTaskData->CurPro < mainTaskConfig->AllPro) {
        UIHud::OpenScreen(DetailsPath);
        return;
    }
    Claim();
}

void ExComMianTask::Claim() {
    // Re-read: a second tap before the refresh must not pay the same task again.
    const TaskDataLocalData* data = TaskDataManager::Instance().LocalData();
    if (!data || !data->CurMainTask || data->CurMainTask->TaskID != id) return;
    // A copy, because mainTaskConfig may point to another row once the task advances, while the
    // log below still needs the claimed one.
    const MainTaskConfig row = *mainTaskConfig;
    ItemManager& items = ItemManager::Instance();
    ItemManager::ItemCountDic reward;
    items.DropItemSplit(row.AwardID, row.AwardNum, reward);
    SDKHelper::ItemCounts added;
    for (const auto& [itemId, count] : reward) {
        // Read before the credit, so the fly animation gets the old total.
        const std::int64_t before = items.Item().Item(itemId);
        items.ChangeItem(itemId, count, false);
        added.emplace_back(itemId, count);
        // Only ids up to 1000 fly: 1000 does, 1001 is credited without an animation. The rect is
        // handed to the animation, so it must exist.
        if (itemId <= 1000 && recTrans_Stade1) UIHud::FlyItem(itemId, count, recTrans_Stade1.get(), before, nullptr);
    }
    // The claim mark and the credit are flagged in this one call, so one save pass holds both.
    TaskDataManager::Instance().NextMainTask(row.ID);
    // Logged last, with each item credited above and the id of the claimed task, not the next one.
    SDKHelper::Instance().Dot(DotID::MainTaskProgress, nullptr, &added, {row.ID});
}
