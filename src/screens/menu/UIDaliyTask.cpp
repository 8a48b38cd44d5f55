/*
 * Shows the day's task list and an activeness bar whose value is bent to fit where the chests
 * stand. Waking binds the buttons and works out one step per chest; each showing then sorts the
 * tasks, fills the list and subscribes to the new-day and activeness events. Those events lead
 * back to the same two refresh methods. Closing drops the subscriptions, because the screen lives
 * on while hidden.
 */
#include "screens/menu/UIDaliyTask.h"

#include "config/DaliyTaskActiveConfig.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/tasks/TaskDataManager.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "screens/menu/ElementDaliyTaskItem.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/HudState.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;

namespace {
// Ends in an open bracket, so a chest's index and ")" complete it, as in "ExCom_ActiveRewardItem
// (0)".
constexpr const char* ChestPath = "BG/_ActiveReward_Root/ExCom_ActiveRewardItem (";

}  // namespace

// Covers a screen destroyed without being closed first; after a close, Listen(false) returns at
// once. The HasInstance tests keep teardown from reaching for a manager that is already gone.
UIDaliyTask::~UIDaliyTask() {
    Listen(false);
    if (FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(this, &UIDaliyTask::Refresh);
}

void UIDaliyTask::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    engine::UiRect* list = ExComParts::ChildRect(root, "BG/List");
    loop_List = list ? list->gameObject()->GetComponent<RondixVerticalRect>() : nullptr;
    recTrans_ActiveReward_Root = ExComParts::ChildRect(root, "BG/_ActiveReward_Root");
    recTrans_Slider_Active = ExComParts::ChildRect(root, "BG/_ActiveReward_Root/_Slider_Active");
    slider_Active = ExComParts::Child<engine::Slider>(root, "BG/_ActiveReward_Root/_Slider_Active");
    // The label has no path of its own here; it is the text found beneath the slider.
    text_ActiveNum = recTrans_Slider_Active
                         ? recTrans_Slider_Active->gameObject()->GetComponentInChildren<engine::Text>(true)
                         : nullptr;
    recTrans_Img_Icon = ExComParts::ChildRect(root, "BG/_ActiveReward_Root/_Img_Icon");
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    for (int i = 0; i < ChestCount; ++i)
        exCom_ActiveRewardItemArray[i] =
            ExComParts::Wrap<ExComActiveRewardItem>(root, ChestPath + std::to_string(i) + ")");
    // True only if all five wrappers were made. A missing node is logged and not fatal, which is
    // why the other methods test their pointers before use.
    bool chests = true;
    for (const auto& chest : exCom_ActiveRewardItemArray) chests = chests && chest;
    if (!loop_List || !slider_Active || !recTrans_Img_Icon || !chests)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIDaliyTask::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIDaliyTask::CloseSelf);
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [this] { return std::make_shared<ElementDaliyTaskItem>(this); };
    // Needs the nodes from FindMember. It runs once, so the steps rest on the chest positions and
    // thresholds of this moment.
    Calibrate();
}

// An index without a row gives 0 instead of reading past the table.
int UIDaliyTask::ChestThreshold(int i) {
    const auto& rows = DaliyTaskActiveConfig::ConfigList();
    return i >= 0 && i < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i)]->ActiveValue : 0;
}

float UIDaliyTask::ChestX(int i) const {
    const auto& chest = exCom_ActiveRewardItemArray[static_cast<std::size_t>(i)];
    return chest && chest->recTrans ? chest->recTrans->anchorPosition().x : 0;
}

float UIDaliyTask::BarWidth() const { return recTrans_Slider_Active ? recTrans_Slider_Active->rect().width : 0; }

// Each step is the distance between neighbouring chests, divided by the points between them and by
// the bar's width. The first stretch starts at the bar's own x with 0 points. With the bar at x 0,
// width 500, and the first chest at x 100 for 20 points, the step is 100 / 20 / 500 = 0.01.
void UIDaliyTask::Calibrate() {
    if (DaliyTaskActiveConfig::ConfigList().size() < ChestCount)
        Log::Error("策划: DaliyTaskActiveConfig needs " + std::to_string(ChestCount) + " chests", LogColor::red);
    // The bar and the chests are siblings, so their anchored x compare directly.
    float prevX = recTrans_Slider_Active ? recTrans_Slider_Active->anchorPosition().x : 0;
    int prevV = 0;
    const float width = BarWidth();
    for (int i = 0; i < ChestCount; ++i) {
        const float x = ChestX(i);
        const int v = ChestThreshold(i);
        // Equal thresholds or a bar without width would divide by zero, so such a stretch gets
        // step 0.
        oneActiveProStep[i] = v != prevV && width > 0 ? (x - prevX) / static_cast<float>(v - prevV) / width : 0;
        prevX = x;
        prevV = v;
    }
}

// The flag makes repeated calls harmless: the handler is registered once and removed once, however
// often the screen is shown or closed.
void UIDaliyTask::Listen(bool on) {
    if (on == listening) return;
    listening = on;
    if (on) MsgManager::Instance().Register(BattleMsg::UpdateDaliyTaskActive, activeHandler);
    else if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::UpdateDaliyTaskActive, activeHandler);
}

void UIDaliyTask::OnShow(const ShowArgs&) {
    HudState::Send({HudAnchor::MiddleRight, true, ItemManager::DIAMONDS});
    // Must come before Refresh, which takes the rows as ordered and does not sort them.
    TaskDataManager::Instance().RefreshSortDaliyTask();
    Refresh();
    RefreshActive();
    // Removing first keeps a single subscription even if the screen is shown again without a close
    // in between.
    FuncRecordManager::Instance().NewDayAction.Remove(this, &UIDaliyTask::Refresh);
    FuncRecordManager::Instance().NewDayAction.Add(this, &UIDaliyTask::Refresh);
    Listen(true);
}

// Also runs as the new-day callback. The old cells go first, then the count is set, then the list
// is filled from the top.
void UIDaliyTask::Refresh() {
    if (loop_List) {
        loop_List->ClearCells();
        // The rows read the display order, so the order gives their count.
        loop_List->totalCount = static_cast<int>(TaskDataManager::Instance().DaliyTaskOrder.size());
        loop_List->RefillCells(0);
    }
    RefreshActive();
}

// Counts the chests reached, r, and places the bar on the stretch after the last of them. With
// thresholds 20, 40, 60, 80, 100, chests every 100 units from x 100 and a width of 500, 50 points
// give r = 2: chest 1 stands at 200 / 500 = 0.4, and 10 points at 0.01 bring the value to 0.5.
void UIDaliyTask::RefreshActive() {
    for (int i = ChestCount - 1; i >= 0; --i)
        if (exCom_ActiveRewardItemArray[i]) exCom_ActiveRewardItemArray[i]->SetExCom(i);
    const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData();
    const int a = tasks ? tasks->CurDaliyActive : 0;
    int r = 0;
    while (r < ChestCount && a >= ChestThreshold(r)) ++r;
    // Stays 1 once every chest is reached, so further points do not push the bar past its end.
    float value = 1;
    if (r == 0) {
        // Before the first chest the stretch starts at the bar's origin, so 10 points at 0.01 give
        // 0.1.
        value = oneActiveProStep[0] * static_cast<float>(a);
    } else if (r < ChestCount) {
        const float barX = recTrans_Slider_Active ? recTrans_Slider_Active->anchorPosition().x : 0;
        const float width = BarWidth();
        value = (width > 0 ? (ChestX(r - 1) - barX) / width : 0) +
                oneActiveProStep[r] * static_cast<float>(a - ChestThreshold(r - 1));
    }
    if (slider_Active) slider_Active->SetValue(value);
    if (text_ActiveNum) text_ActiveNum->SetText(std::to_string(a));
}

// Without these removals the hidden screen would go on refreshing with each event. The last call
// puts coins, wood and diamonds back in the top bar, which OnShow had cut down to diamonds.
void UIDaliyTask::OnClose() {
    if (loop_List) loop_List->ClearCells();
    FuncRecordManager::Instance().NewDayAction.Remove(this, &UIDaliyTask::Refresh);
    Listen(false);
    HudState::Send({HudAnchor::MiddleCenter, true, ItemManager::COIN, ItemManager::WOOD, ItemManager::DIAMONDS});
}

void UIDaliyTask::CloseSelf() { UIManager::Instance().Close(Path); }
