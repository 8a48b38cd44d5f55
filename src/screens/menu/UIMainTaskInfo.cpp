/*
 * Shows the current main task in a pop-up and lets the player either jump to where it is done or
 * claim its reward. OnShow takes a snapshot of the task, looks up its row and chooses the buttons;
 * the click handlers then work from that snapshot. Claiming checks the snapshot against the live
 * task data again, because the task can move on while the pop-up is still up. The HUD is closed on
 * show and opened again on close.
 */
#include "screens/menu/UIMainTaskInfo.h"

#include <fmt/format.h>

#include "config/MainTaskConfig.h"
#include "data/items/IconSprites.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "platform/SDKHelper.h"
#include "ui/core/CommunitySceneSlots.h"
#include "ui/cells/ElementOpenAwardItem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
constexpr int MoveToBuildingTaskTP = 17;
constexpr const char* ClaimedStamp = "Daily_icon_take2";
}  // namespace

void UIMainTaskInfo::SetUIType() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
}

void UIMainTaskInfo::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    image_End = ExComParts::Child<engine::Image>(root, "Image/Image_Bg/Image_Bg4/Image_End");
    button_Return = ExComParts::Child<engine::Button>(root, "Image/Image_Bg/Image_Bg4/Button_Return");
    text_Des = ExComParts::Child<engine::Text>(root, "Image/Image_Bg/Pro/LC_500073/Text_Des");
    slider_Pro = ExComParts::Child<engine::Image>(root, "Image/Image_Bg/Pro/Slider_Pro");
    text_Pro = ExComParts::Child<engine::Text>(root, "Image/Image_Bg/Pro/Text_Pro");
    recTrans_Image_Bg2 = ExComParts::ChildRect(root, "Image/Image_Bg/_Image_Bg2");
    loop_ItemList = recTrans_Image_Bg2 ? recTrans_Image_Bg2->gameObject()->GetComponentInChildren<RondixVerticalRect>(true)
                                       : nullptr;
    exObj_Button_ReceiveRewards = ExComParts::Wrap<ExObjComBtn01>(root, "Image/Image_Bg/Buttons/Button_ReceiveRewards");
    exObj_Button_GoTo = ExComParts::Wrap<ExObjComBtn02>(root, "Image/Image_Bg/Buttons/Button_GoTo");
}

void UIMainTaskInfo::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIMainTaskInfo::CloseSelf);
    if (exObj_Button_ReceiveRewards && exObj_Button_ReceiveRewards->button_self)
        exObj_Button_ReceiveRewards->button_self->onClick().AddListener(this, &UIMainTaskInfo::OnClickReceive);
    if (exObj_Button_GoTo && exObj_Button_GoTo->button_self)
        exObj_Button_GoTo->button_self->onClick().AddListener(this, &UIMainTaskInfo::OnClickGoTo);
    // The list is bound once to the addresses of these two members, so OnShow clears and refills
    // them in place and then calls Refill.
    ElementOpenAwardItem::BindList(loop_ItemList.get(), &rewardDic, &keySort);
}

// Rebuilds everything from the live data on each show. With no current task, or no row for its id,
// it logs, closes and returns before touching the widgets.
void UIMainTaskInfo::OnShow(const ShowArgs&) {
    UIManager::Instance().Close(UIHud::Path);
    rewardDic.clear();
    const TaskDataLocalData* data = TaskDataManager::Instance().LocalData();
    // A copy, so progress made while the pop-up is up does not change what it shows or what
    // IsComplete answers.
    mainTaskData = data ? data->CurMainTask : std::nullopt;
    id = mainTaskData ? mainTaskData->TaskID : 0;
    mainTaskConfig = mainTaskData ? MainTaskConfig::GetConfigByID(id) : nullptr;
    if (!mainTaskConfig) {
        Log::Error(fmt::format("UIMainTaskInfo: no main task row {}", id), LogColor::red);
        CloseSelf();
        return;
    }
    const MainTaskConfig& row = *mainTaskConfig;
    // A progress of 3 out of 10 fills 0.3 of the bar. A row with a target of zero or less gets a
    // full bar, which avoids the division and agrees with IsComplete for a progress of zero.
    if (slider_Pro) slider_Pro->SetFillAmount(row.AllPro > 0 ? static_cast<float>(mainTaskData->CurPro) / row.AllPro : 1.f);
    if (text_Des) text_Des->SetText(TaskDataManager::GetMainTaskName(row));
    if (text_Pro) text_Pro->SetText(fmt::format("{0}/{1}", mainTaskData->CurPro, row.AllPro));
    ItemManager::Instance().DropItemSplit(row.AwardID, row.AwardNum, rewardDic);
    ElementOpenAwardItem::Refill(loop_ItemList.get(), rewardDic, keySort);

    const bool complete = IsComplete();
    ExComParts::Show(image_End, complete);
    // A complete task hides the return button, so the claim button is the way out.
    ExComParts::Show(button_Return, !complete);
    if (complete) IconSprites::SetByLang(image_End.get(), ClaimedStamp);
    // The go-to button needs a running task whose row names a tab (0 or more). In the other cases
    // the claim button takes its place: enabled when complete, greyed while a task without a tab
    // is still running.
    const bool goTo = !complete && row.MianBtnsToggle >= 0;
    if (exObj_Button_ReceiveRewards) {
        ExComParts::Show(exObj_Button_ReceiveRewards->recTrans, !goTo);
        CSExtention::SetEnable<engine::Image>(exObj_Button_ReceiveRewards->button_self.get(), complete);
    }
    if (exObj_Button_GoTo) ExComParts::Show(exObj_Button_GoTo->recTrans, goTo);
}

void UIMainTaskInfo::OnClose() {
    if (loop_ItemList) loop_ItemList->ClearCells();
    UIHud::OpenScreen(UIHud::Path);
}

// False until both the snapshot and its row are there. It judges the snapshot, so it stays true
// after the claim has been paid.
bool UIMainTaskInfo::IsComplete() const {
    return mainTaskData && mainTaskConfig && mainTaskData->CurPro >= mainTaskConfig->AllPro;
}

void UIMainTaskInfo::CloseSelf() { UIManager::Instance().Close(Path); }

void UIMainTaskInfo::OnClickReceive() {
    // Disabled at the first tap: a second tap before the close must not pay again.
    if (exObj_Button_ReceiveRewards) CSExtention::SetEnable<engine::Image>(exObj_Button_ReceiveRewards->button_self.get(), false);
    const TaskDataLocalData* data = TaskDataManager::Instance().LocalData();
    // This is what stops a repeated claim: after NextMainTask the live task has another id, while
    // IsComplete still says true for the old snapshot.
    const bool stillCurrent = data && data->CurMainTask && data->CurMainTask->TaskID == id;
    if (IsComplete() && stillCurrent) {
        // A copy, because rewardDic belongs to the screen and is cleared whenever OnShow runs.
        const ItemManager::ItemCountDic reward = rewardDic;
        // Credited with the claim mark in this one call, so one save pass holds both and
        // ending the app while the reward pop-up is up loses nothing.
        ItemManager::Instance().ClaimAward(reward);
        TaskDataManager::Instance().NextMainTask(id);
        SDKHelper::ItemCounts added;
        for (const auto& [itemId, count] : reward) added.emplace_back(itemId, count);
        SDKHelper::Instance().Dot(DotID::MainTaskProgress, nullptr, &added, {id});
    }
    // Also reached when nothing was paid, so a stale pop-up closes on the tap.
    CloseSelf();
}

// Switches the tab first, then opens the row's screen, then closes this pop-up. The building move
// is considered only when the row names no screen.
void UIMainTaskInfo::OnClickGoTo() {
    if (!mainTaskConfig) return;
    // Copied by value, so the steps after the broadcast do not depend on the member pointer, which
    // a new show would replace.
    const MainTaskConfig row = *mainTaskConfig;
    if (row.MianBtnsToggle >= 0) {
        MsgArgs args(MsgArgs::Array{row.MianBtnsToggle});
        MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
    }
    if (!row.MenueName.empty()) {
        UIManager::Instance().ShowFromRow(row.MenueName, "UIMainTaskInfo");
    } else if (row.TaskTP == MoveToBuildingTaskTP) {
        // The slot is empty until something fills it, and calling an empty function would throw;
        // in that case just the tab switches.
        if (auto& moveToBuild = CommunitySceneSlots::MoveToBuild()) moveToBuild(row.Arg1, nullptr);
    }
    CloseSelf();
}
