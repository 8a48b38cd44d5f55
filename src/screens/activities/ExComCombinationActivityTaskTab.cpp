/*
 * Ties the activity's task list to a level bar on the same page. Switching to the page reloads the
 * rows first and then refreshes the bar, and leaving it stops the bar's animation. The bar also
 * gives the target for the flying exp and plays its own animation when the flight ends.
 */
#include "screens/activities/ExComCombinationActivityTaskTab.h"

#include "data/activities/ZarnetCombinationActivity.h"
#include "data/tasks/TaskByPool.h"
#include "engine/core/SceneObject.h"
#include "screens/activities/ElementCombinationActivityTaskState.h"
#include "ui/widgets/ExComParts.h"

ExComCombinationActivityTaskTab::ExComCombinationActivityTaskTab(engine::UiRect* root) : ActivityTaskTab(root) {
    exCom_ShowBPLvlBar_Task = ExComParts::Wrap<ExComShowBPLvlBar>(root, "ExCom_ShowBPLvlBar");
    BindList("List", [] { return std::make_shared<ElementCombinationActivityTaskState>(); });
}

ExComCombinationActivityTaskTab::~ExComCombinationActivityTaskTab() = default;

std::unique_ptr<ExComCombinationActivityTaskTab> ExComCombinationActivityTaskTab::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityTaskTab>();
}

void ExComCombinationActivityTaskTab::SetExCom(std::shared_ptr<ZarnetCombinationActivity> activity,
                                               Callback onRefreshCallBack, Callback onGotoCallBack) {
    // The base gets a copy and the bar the moved original. Swapping the calls without moving
    // std::move along would hand the base an empty pointer.
    ActivityTaskTab::SetExCom(activity, std::move(onRefreshCallBack), std::move(onGotoCallBack));
    if (exCom_ShowBPLvlBar_Task) exCom_ShowBPLvlBar_Task->SetExCom(std::move(activity), nullptr);
}

void ExComCombinationActivityTaskTab::RefreshTask() {
    TaskByPool* pool = Pool();
    if (pool)
        ReloadRows(pool->UIList(), pool->HasRewardUnClaim());
    else
        ReloadRows({}, false);
    // Runs after the reload and also when there is no pool, in which case the list has just been
    // emptied.
    if (Callback action = onRefreshed) action();
}

void ExComCombinationActivityTaskTab::OnClickTask(bool isOk) {
    ExComParts::Show(recTrans, isOk);
    if (!isOk) {
        if (exCom_ShowBPLvlBar_Task) exCom_ShowBPLvlBar_Task->StopPlayExpAniCor();
        return;
    }
    RefreshTask();
    if (exCom_ShowBPLvlBar_Task) exCom_ShowBPLvlBar_Task->Refresh();
}

void ExComCombinationActivityTaskTab::CloseExCom() {
    ActivityTaskTab::CloseExCom();
    if (exCom_ShowBPLvlBar_Task) exCom_ShowBPLvlBar_Task->CloseExCom();
}

engine::Transform* ExComCombinationActivityTaskTab::FlyTarget() const {
    return exCom_ShowBPLvlBar_Task ? exCom_ShowBPLvlBar_Task->GetTargetTrans() : nullptr;
}

void ExComCombinationActivityTaskTab::OnFlyEnd() {
    // A flight can end after the page was hidden, and then the bar is left alone; the next opening
    // refreshes it through OnClickTask.
    if (exCom_ShowBPLvlBar_Task && recTrans && recTrans->gameObject()->IsActiveInTree())
        exCom_ShowBPLvlBar_Task->PlayAni();
}
