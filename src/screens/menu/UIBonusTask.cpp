/*
 * Shows the bonus-task ladder as a row of cards with matching points on a progress bar. OnShow
 * hides the HUD, sets up the cards that have a config row, draws the bar and starts listening for
 * bonus-task messages; OnClose undoes the listening and the cards, then runs the optional end
 * action. The exit button chooses what follows, depending on whether such an action is waiting,
 * and brings the HUD back.
 */
#include "screens/menu/UIBonusTask.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/BonusTaskConfig.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/IconSprites.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "screens/menu/UIAchievement.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
constexpr const char* LadderPath = "BG/_ActiveReward_Root/";
constexpr const char* TitleSprite = "Img_BonusTask002";
constexpr const char* OpenedFuncName = "BonusTask";
}  // namespace

// Covers a screen destroyed without OnClose; after a normal close the flag makes this a no-op.
UIBonusTask::~UIBonusTask() { Listen(false); }

void UIBonusTask::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    const std::string ladder = LadderPath;
    image_TitleIcon = ExComParts::Child<engine::Image>(root, "BG/TitleBG/Img_TitleIcon");
    recTrans_ActiveReward_Root = ExComParts::ChildRect(root, "BG/_ActiveReward_Root");
    recTrans_Prograss = ExComParts::ChildRect(root, ladder + "_Prograss");
    image_Prograss = ExComParts::Child<engine::Image>(root, ladder + "_Prograss");
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    bool whole = image_Prograss && button_Return;
    // Cards and points pair up by the index in their node names, "_BonusTask (0)" with
    // "_BonusTaskPoint (0)". One missing node is enough for the error below, which is logged once
    // for the whole template.
    for (int i = 0; i < CardCount; ++i) {
        const std::string n = " (" + std::to_string(i) + ")";
        exCom_BonusTaskArray[i] = ExComParts::Wrap<ExComBonusTask>(root, ladder + "_BonusTask" + n);
        exCom_BonusTaskPointArray[i] =
            ExComParts::Wrap<ExComBonusTaskPoint>(root, ladder + "_Prograss/_BonusTaskPoint" + n);
        whole = whole && exCom_BonusTaskArray[i] && exCom_BonusTaskPointArray[i];
    }
    if (!whole) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIBonusTask::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBonusTask::OnClickExit);
}

void UIBonusTask::Listen(bool on) {
    if (on == listening) return;
    // Set before the manager is touched, so the state is right even when the message manager is
    // already gone and there is nothing to unregister from.
    listening = on;
    if (on) MsgManager::Instance().Register(BattleMsg::GetBonusTask, proHandler);
    else if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::GetBonusTask, proHandler);
}

void UIBonusTask::OnShow(const ShowArgs& args) {
    UIManager::Instance().Close(UIHud::Path);
    // Drops any earlier action, so a show without one cannot run a leftover.
    callBack = nullptr;
    if (const auto* action = ShowArg<std::function<void()>>(args, 0)) callBack = *action;
    // Neither the cards nor the config rows may be overrun, so the smaller count wins: with fewer
    // rows than cards, the cards left over are not set up. It is kept in a member because OnClose
    // must close the same cards.
    minCount = std::min(CardCount, static_cast<int>(BonusTaskConfig::ConfigList().size()));
    for (int i = 0; i < minCount; ++i) {
        if (exCom_BonusTaskArray[i]) exCom_BonusTaskArray[i]->SetExCom(i);
        if (exCom_BonusTaskPointArray[i]) exCom_BonusTaskPointArray[i]->SetExCom(i);
    }
    RefreshPro();
    IconSprites::SetByLang(image_TitleIcon.get(), TitleSprite);
    Listen(true);
}

// Fills the bar up to the point of the last bonus task taken: empty at 0, full once the count
// reaches CardCount, and in between by that point's distance along the bar.
void UIBonusTask::RefreshPro() {
    if (!image_Prograss) return;
    const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData();
    const int g = tasks ? tasks->BonusTaskGetPro : 0;
    float fill = 1;
    if (g <= 0) {
        fill = 0;
    } else if (g < CardCount) {
        // Count g belongs to point g - 1; the test for 0 above keeps the index in range. With g =
        // 3, point 2 at y = -300 on a bar 1000 high gives 300 / 1000 = 0.3.
        const auto& point = exCom_BonusTaskPointArray[static_cast<std::size_t>(g - 1)];
        const float height = recTrans_Prograss->rect().height;
        // A missing point or a bar without height gives an empty bar instead of a division by
        // zero.
        fill = point && point->recTrans && height > 0 ? std::abs(point->recTrans->anchorPosition().y) / height : 0;
    }
    image_Prograss->SetFillAmount(fill);
}

void UIBonusTask::OnClose() {
    Listen(false);
    for (int i = 0; i < minCount; ++i) {
        if (exCom_BonusTaskArray[i]) exCom_BonusTaskArray[i]->CloseExCom();
        if (exCom_BonusTaskPointArray[i]) exCom_BonusTaskPointArray[i]->CloseExCom();
    }
    // Cleared before it runs: the action may show this screen again.
    if (std::function<void()> action = std::exchange(callBack, nullptr)) action();
    FuncRecordManager::Instance().SaveOneOpenFunc(OpenedFuncName, -2);
}

void UIBonusTask::OnClickExit() {
    // Has to be tested before closing, since OnClose empties the action. With one waiting, the
    // action decides what comes next; without one, the achievements open if they are unlocked.
    if (callBack) {
        UIManager::Instance().Close(Path, false, false);
    } else {
        UIManager::Instance().Close(Path);
        if (AchievementManager::Instance().Unlock()) UIManager::Instance().Show(UIAchievement::Path);
    }
    // Both ways out end here, the counterpart of OnShow closing the HUD.
    UIHud::OpenScreen(UIHud::Path);
}
