/*
 * Fills the rows of an activity's task list and carries out their claim and go-to buttons. A
 * derived tab binds the list once, then hands over its tasks on each refresh; their ids are kept,
 * and each cell looks its task up again when it is drawn. A claim marks the task, credits the
 * reward, redraws the rows and later sends exp icons flying. Work that can end after the tab holds
 * a weak flag and checks it before touching the tab.
 */
#include "screens/activities/ActivityTaskTab.h"

#include <utility>

#include "config/CombinationActivityConfig.h"
#include "config/TaskPoolConfig.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/activities/PassRewardByPool.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/community/CommunityManager.h"
#include "data/tasks/TaskByPool.h"
#include "engine/ui/Image.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "screens/activities/ElementCombinationActivityTaskState.h"
#include "ui/widgets/AnimBundle.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

namespace {
// Heads the log line of a refused screen and is passed along as the opener of an accepted one.
constexpr const char* Owner = "ActivityTaskTab";

// Gives 0 for an activity without a config row, so that events can still be sent.
int ConfigIdOf(const ZarnetCombinationActivity& activity) {
    const CombinationActivityConfig* config = activity.Config();
    return config ? config->ID : 0;
}
}  // namespace

ActivityTaskTab::ActivityTaskTab(engine::UiRect* root) : recTrans(root) {}

// A callback that has already locked the flag reads false from here on; later ones fail to lock
// it.
ActivityTaskTab::~ActivityTaskTab() {
    *alive_ = false;
}

void ActivityTaskTab::BindList(const std::string& path,
                               std::function<std::shared_ptr<ElementCombinationActivityTaskState>()> make) {
    engine::UiRect* rect = ExComParts::ChildRect(recTrans.get(), path);
    loop_TaskList = rect ? rect->gameObject()->GetComponent<RondixVerticalRect>() : nullptr;
    if (!loop_TaskList || !loop_TaskList->templateSource) return;
    // Each new cell reports its row number back to this tab, which fills it through OnRefreshTask.
    // The factory holds a plain `this`, so the list must not make or refresh cells once the tab is
    // gone.
    loop_TaskList->templateSource->ExecuteTypeScript = [this, make = std::move(make)] {
        std::shared_ptr<ElementCombinationActivityTaskState> cell = make();
        cell->onRefresh = [this](int row, ElementCombinationActivityTaskState& bound) { OnRefreshTask(row, bound); };
        return cell;
    };
}

// Only stores its arguments; rows appear when the derived tab refreshes, which needs the activity
// set here.
void ActivityTaskTab::SetExCom(std::shared_ptr<ZarnetCombinationActivity> activity, Callback onRefreshCallBack,
                               Callback onGotoCallBack) {
    curActivity = std::move(activity);
    onRefreshed = std::move(onRefreshCallBack);
    onGoto = std::move(onGotoCallBack);
}

// Lets go of what the container's callbacks captured. The activity is kept, so Pool() still
// answers after a close.
void ActivityTaskTab::CloseExCom() {
    onRefreshed = nullptr;
    onGoto = nullptr;
}

// A non-null result also proves that `curActivity` is set, which the callers rely on when they use
// it unchecked afterwards.
TaskByPool* ActivityTaskTab::Pool() const {
    return curActivity ? curActivity->FuncTask() : nullptr;
}

void ActivityTaskTab::ReloadRows(const std::vector<PoolTask*>& rows, bool toTop) {
    // The ids must be in place before the list is touched, since the cells it redraws read them by
    // row number.
    curTaskList.clear();
    for (const PoolTask* task : rows) curTaskList.push_back(task->id);
    if (!loop_TaskList) return;
    const int count = static_cast<int>(curTaskList.size());
    // Going from 2 rows to 4 rebuilds the list from the top whatever `toTop` says. With 2 before
    // and after, the scroll position stays unless `toTop` asks otherwise, as the order can change
    // without the count.
    if (count != loop_TaskList->totalCount) {
        loop_TaskList->totalCount = count;
        loop_TaskList->RefillCells(0);
        return;
    }
    loop_TaskList->RefreshCells();
    if (toTop && loop_TaskList->m_Content) {
        const engine::Vector2 at = loop_TaskList->m_Content->anchorPosition();
        loop_TaskList->m_Content->SetAnchorPosition({at.x, 0});
    }
}

// Cells are reused for other rows, so every part is set again here, hidden ones included. A row
// number outside the list, or a task without a config row, leaves the cell as it was.
void ActivityTaskTab::OnRefreshTask(int index, ElementCombinationActivityTaskState& cell) {
    TaskByPool* pool = Pool();
    if (!pool || index < 0 || index >= static_cast<int>(curTaskList.size())) return;
    const PoolTask* task = pool->GetPoolTask(curTaskList[static_cast<std::size_t>(index)]);
    const TaskPoolConfig* row = task ? task->Config() : nullptr;
    if (!row) return;
    const bool complete = task->IsComplete();
    const bool claimed = task->isClaim;
    if (cell.text_Task) cell.text_Task->SetText(task->Desc());
    ExComParts::Show(cell.recTrans_CompleteBg, complete);
    ExComParts::Show(cell.recTrans_ProgressBg, !complete);
    ExComParts::Show(cell.recTrans_Complete, complete && !claimed);
    ExComParts::Show(cell.recTrans_Claimed, claimed);
    // Needs a main-menu tab to go to: an unfinished task with 0 there gets no go-to button, even
    // if it names a screen.
    ExComParts::Show(cell.recTrans_UnFinish, !complete && row->MainBtnsToggle > 0);
    ExComParts::Show(cell.slider_Progress, !complete);
    if (cell.slider_Progress) cell.slider_Progress->SetValue(task->ProTarget());
    if (cell.text_Progress) cell.text_Progress->SetText(task->ProTargetStr());
    if (cell.exCom_ItemIcon) cell.exCom_ItemIcon->SetExCom(row->AwardID, nullptr, false);
    if (cell.text_ItemNum) cell.text_ItemNum->SetText("x" + std::to_string(row->AwardNum));
    if (cell.text_ExpNum) cell.text_ExpNum->SetText("x" + std::to_string(row->Progress));
    const CombinationActivityConfig* config = curActivity->Config();
    const int times = config ? config->TaskRewardTimes : 0;
    const PassRewardByPool* pass = curActivity->FuncPassReward();
    // Either tier is enough, and owning both adds nothing more. The claim listener keeps this
    // value, so the claim pays by what the row showed, even if a tier is bought in between.
    const bool paidShown = PaysTimes() && times > 0 && pass && (pass->IsVipPurchased(0) || pass->IsVipPurchased(1));
    ShowTimes(cell, paidShown, times);
    if (engine::Transform* root = cell.linkedTrans()) CSExtention::SetGray<engine::Image>(root->gameObject(), !claimed);
    // The listeners keep the id and not the row number, because a claim reorders the rows.
    const int taskId = task->id;
    if (cell.button_Claim) {
        // A reused cell still has the listener of its former task, which would be claimed by the
        // same press if it stayed. The button is also switched on again, as an earlier tap may
        // have left it off.
        cell.button_Claim->onClick().RemoveAllListeners();
        cell.button_Claim->SetInteractable(true);
        engine::Button* button = cell.button_Claim.get();
        cell.button_Claim->onClick().AddListener([this, taskId, paidShown, button] {
            // Off at the first tap: a second tap before the refresh must not pay again.
            button->SetInteractable(false);
            OnClickClaim(taskId, paidShown);
        });
    }
    if (cell.button_Goto) {
        cell.button_Goto->onClick().RemoveAllListeners();
        cell.button_Goto->onClick().AddListener([this, taskId] { OnClickGoto(taskId); });
    }
}

void ActivityTaskTab::OnClickClaim(int taskId, bool paidShown) {
    TaskByPool* pool = Pool();
    PoolTask* task = pool ? pool->GetPoolTask(taskId) : nullptr;
    const TaskPoolConfig* row = task ? task->Config() : nullptr;
    // The claim mark is the guard against paying twice: a task that cannot be claimed ends here,
    // before any event or credit.
    if (!row || !pool->ClaimPoolTask(*task)) return;
    const int configId = ConfigIdOf(*curActivity);
    const CombinationActivityConfig* config = curActivity->Config();
    // Sent only for a task that brings exp. The progress is read after the claim.
    if (row->Progress > 0 && curActivity->FuncPassReward() && config && config->PassRewardUnlockType == 1)
        SDKHelper::Instance().Dot(DotID::CombinationActivityPassRewardProgressChange,
                                  {curActivity->GetProgress(), configId});
    const int times = config ? config->TaskRewardTimes : 0;
    // An award of 50 with `times` 1 pays 50 * 2 = 100. PaysTimes is asked again here, so a tab
    // without the multiple pays 50 even when `paidShown` is true.
    const int count = PaysTimes() && times > 0 && paidShown ? row->AwardNum * (times + 1) : row->AwardNum;
    ItemManager::ItemCountDic reward;
    reward.Add(row->AwardID, count);
    std::weak_ptr<bool> alive = alive_;
    // Credited beside the claim mark, so one save pass holds both.
    ItemManager::Instance().ClaimAward(
        reward, [this, alive, taskId, configId](const ItemManager::ItemCountDic& granted) {
            // The claim event does not depend on the tab, so it is sent even if the tab is gone;
            // only the flight needs it alive.
            SDKHelper::ItemCounts added(granted.begin(), granted.end());
            SDKHelper::Instance().Dot(DotID::CombinationActivityTaskClaim, nullptr, &added, {taskId, configId});
            if (const auto tab = alive.lock(); tab && *tab) Fly();
        });
    // Redraws at once, without waiting for the reward callback, so the row already shows as
    // claimed.
    RefreshTask();
}

// The routine runs on the game driver and can outlast the tab, hence the flag check at its end.
// Without a target nothing flies and OnFlyEnd is not called.
void ActivityTaskTab::Fly() {
    engine::Transform* target = FlyTarget();
    if (!recTrans || !target || !GameDriver::HasInstance()) return;
    const CommonData& common = CommonData::Current();
    std::weak_ptr<bool> alive = alive_;
    GameDriver::Instance()->StartRoutine(NuvoFramework::NuvoTool::AnimBundle::IGenerateTargetUI(
        recTrans->position(), target->position(), FlyingExps, common.CoinExplodeRange, common.CoinExplodeTime,
        common.CoinExplodeFly, FlyingExp, recTrans.get(), nullptr,
        [this, alive] {
            if (const auto tab = alive.lock(); tab && *tab) OnFlyEnd();
        },
        common.CoinSecondsTime));
}

void ActivityTaskTab::OnClickGoto(int taskId) {
    TaskByPool* pool = Pool();
    const PoolTask* task = pool ? pool->GetPoolTask(taskId) : nullptr;
    const TaskPoolConfig* found = task ? task->Config() : nullptr;
    if (!found) return;
    // A copy, so the steps below do not depend on the table keeping this row while message
    // handlers run.
    const TaskPoolConfig row = *found;
    OpenFuncManager& funcs = OpenFuncManager::Instance();
    if (row.FuncOpenId > 0 && !funcs.IsFuncOpen(row.FuncOpenId)) {
        ExComHitMessage::Hit(funcs.OpenFuncUnlockDes(row.FuncOpenId));
        return;
    }
    // Type 14, for example, needs building 15000; a type not in the list passes. Both gates come
    // before the first side effect, so a stopped press switches no tab and opens nothing.
    for (const BuildingGate& gate : BuildingGates)
        if (row.TaskTP == gate.taskTP && !CommunityManager::Instance().IsUnlockBuild(gate.buildId)) {
            ExComHitMessage::Hit(gate.text);
            return;
        }
    if (row.MainBtnsToggle > 0) {
        MsgArgs args(MsgArgs::Array{row.MainBtnsToggle});
        MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
    }
    if (!row.MenueName.empty()) {
        // The path comes from a table a server row may replace: only a registered screen opens.
        if (!UIManager::Instance().IsRegisteredScreen(row.MenueName))
            Log::Error(std::string(Owner) + ": " + row.MenueName + " is not a screen a task may open", LogColor::red);
        else
            TimeTools::DelayPlayFunction(GotoDelay, [path = row.MenueName] {
                // Holds only the path, so the tab may be gone when the delay ends; the manager is
                // checked for the same reason.
                if (UIManager::HasInstance()) UIManager::Instance().ShowFromRow(path, Owner);
            });
    }
    // Runs even if the screen was refused. The callback is copied first because it may close this
    // tab, and CloseExCom would clear `onGoto` while it was still running.
    if (Callback action = onGoto) action();
}
