/*
 * Shows today's debuff levels as a strip of slots, with the selected level's details in the
 * centre. `curLevel` is the state the parts share: a slot tap changes it and redraws the centre,
 * and the list callbacks read it to find their data. `OnShow` subscribes to level changes and
 * starts the countdown, and `OnClose` undoes both. A level change runs `RefreshUI`, which redraws
 * everything but the monthly card strip and keeps the player's selection.
 */
#include "screens/instances/debuff/UIDebuffInstanceMain.h"

#include <fmt/format.h>

#include <vector>

#include "config/ComBuffTP.h"
#include "data/account/BuffManager.h"
#include "data/items/IconSprites.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "screens/instances/InstanceHubText.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

namespace {

DebuffInstanceManager& Instance() {
    return DebuffInstanceManager::Instance();
}

constexpr const char* TitleSprite = "emeng_wenzi";
const std::vector<int> MonthlyCardIds{90, 100};

}  // namespace

// Each slot's parts are looked up below the slot's own rect, while its button is on that same
// node. Parts that are not found stay null, which is why the drawing code tests them before use.
void UIDebuffInstanceMain::FindMember() {
    InstanceHubParts::SetPopUpType(*this);
    engine::UiRect* root = RootAniTrans();
    for (int i = 0; i < SlotCount; ++i) {
        LevelSlot& slot = slots[static_cast<std::size_t>(i)];
        engine::UiRect* r = ChildRect(root, "BottomPivot/_ButtonLevel (" + std::to_string(i) + ")");
        slot.button = Child<engine::Button>(root, "BottomPivot/_ButtonLevel (" + std::to_string(i) + ")");
        slot.levelBg = Child<engine::Image>(r, "Img_buttonMask/Img_LevelBg");
        slot.lockBg = ChildRect(r, "Img_buttonMask/_LockBg");
        slot.boss = ChildRect(r, "_Boss");
        slot.complete = ChildRect(r, "_Complete");
        slot.levelName = Child<engine::Text>(r, "Text_LevelName");
    }
    img_Title = Child<engine::Image>(root, "Img_Title");
    button_Introduce = Child<engine::Button>(root, "Img_Title/Button_Introduce");
    img_LevelBg = Child<engine::Image>(root, "CenterPivot/Img_LevelBg");
    text_LevelName = Child<engine::Text>(root, "CenterPivot/Text_LevelName");
    buffList = Child<RondixHorizontalRect>(root, "CenterPivot/BuffList");
    rewardList = Child<RondixHorizontalRect>(root, "CenterPivot/RewardList");
    btn_Start = Child<engine::Button>(root, "CenterPivot/Btn_Start");
    text_Timer = Child<engine::Text>(root, "CenterPivot/Text_Timer");
    button_Return = Child<engine::Button>(root, "Button_Return");
    exCom_MonthlyCardUp = ExComParts::Wrap<ExComMonthlyCardUp>(root, "ExCom_MonthlyCardUp");
    exCom_BuffInfo = ExComParts::Wrap<ExComBuffInfo>(root, "ExCom_BuffInfo");
}

void UIDebuffInstanceMain::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIDebuffInstanceMain::OnClickExit);
    if (button_Introduce) button_Introduce->onClick().AddListener(this, &UIDebuffInstanceMain::OnClickBuffInfoBtn);
    if (btn_Start) btn_Start->onClick().AddListener(this, &UIDebuffInstanceMain::OnClickStart);
    // The factories capture only the screen. Which level a cell belongs to is read from `curLevel`
    // when the cell is drawn, so they need not be set again when the selection changes.
    InstanceHubParts::SetCellFactory<ElementDebuffInstanceBuff>(
        buffList.get(), [this](int row, ElementDebuffInstanceBuff& c) { OnRefreshBuffItem(row, c); });
    InstanceHubParts::SetCellFactory<ElementDebuffInstanceReward>(
        rewardList.get(), [this](int row, ElementDebuffInstanceReward& c) { OnRefreshRewardItem(row, c); });
}

void UIDebuffInstanceMain::OnShow(const ShowArgs&) {
    SetCommBuffUp();
    UIManager::Instance().Close(InstanceHubParts::HudPath, false, true);
    // Each show adds one subscription and `OnClose` removes it, so a closed screen is not redrawn.
    Instance().OnLevelDataChanged.Add(this, &UIDebuffInstanceMain::RefreshUI);
    countdown.Start([this] { SetTimer(); });
    RefreshUI();
}

void UIDebuffInstanceMain::OnClose() {
    // Forgetting the selection makes the next opening start on the first uncompleted level again.
    curLevel = -1;
    countdown.Stop();
    if (exCom_MonthlyCardUp) exCom_MonthlyCardUp->CloseExCom();
    // The manager may already be gone when the screen closes during shutdown, so it is asked for
    // only while it exists.
    if (DebuffInstanceManager::HasInstance())
        Instance().OnLevelDataChanged.Remove(this, &UIDebuffInstanceMain::RefreshUI);
}

// Shows the strip when the bonus is active or the card can be bought, so it may appear with a
// bonus of 0 as an offer. It runs only in `OnShow`; a level change does not update it.
void UIDebuffInstanceMain::SetCommBuffUp() {
    if (!exCom_MonthlyCardUp) return;
    const int type = static_cast<int>(ComBuffTP::Debuff_Up);
    const float buff = BuffManager::Instance().GetComBuff(type);
    const bool shown = buff > 0 || MonthlyCardManager::Instance().IsCardOnOffer(MonthlyCardSlot);
    ExComParts::Show(exCom_MonthlyCardUp->recTrans, shown);
    // fmt writes the shortest form of the float, so 0.5 stays 0.5 and is not padded to 0.500000.
    if (shown)
        exCom_MonthlyCardUp->SetExCom(type, Formula::FormatLanguage(MonthlyCardText, fmt::format("{}", buff)),
                                      MonthlyCardIds, nullptr);
}

void UIDebuffInstanceMain::RefreshUI() {
    // Only a fresh opening picks a level: with levels 1 and 2 won it picks 3, and with all won it
    // falls back to 1. Later refreshes keep what the player selected.
    if (curLevel == -1) {
        const DebuffInstanceLevelData* first = Instance().GetFirstUnCompleteLevel();
        curLevel = first ? first->id : 1;
    }
    IconSprites::SetByLang(img_Title.get(), TitleSprite);
    SetTimer();
    RefreshCurLevel();
    RefreshLevelBtns();
    // The lists were just refilled, so the icon the tooltip hangs from may now show another
    // debuff.
    if (exCom_BuffInfo) exCom_BuffInfo->CloseExCom();
}

// Called by the countdown and by `RefreshUI`. The end time is read anew on each call, so a changed
// refresh time is picked up without restarting the countdown.
void UIDebuffInstanceMain::SetTimer() {
    if (text_Timer) text_Timer->SetText(InstanceHubText::Countdown(Instance().Data().refreshLevelEndTimeStamp));
}

void UIDebuffInstanceMain::RefreshCurLevel() {
    DebuffInstanceManager& manager = Instance();
    const DebuffInstanceLevelData* level = manager.GetLevelData(curLevel);
    const DebuffInstanceLevelData* first = manager.GetFirstUnCompleteLevel();
    // Only the first uncompleted level can be started. If that is 3, selecting 2 or 4 shows its
    // details without the start button; once all are won no level has one.
    ExComParts::Show(btn_Start, level && first && first->id == curLevel);
    // A day with fewer levels than slots may lack the selected one: the centre stays empty.
    if (text_LevelName) text_LevelName->SetText(level ? level->LevelName() : std::string());
    if (img_LevelBg) img_LevelBg->SetOverrideSprite(level ? level->LevelUIBg() : nullptr);
    // The refill passes only a count; the cells fetch their content through `OnRefreshBuffItem`
    // and `OnRefreshRewardItem`, so `curLevel` must be set before this.
    InstanceHubParts::Refill(buffList.get(), level ? static_cast<int>(level->buffIds.size()) : 0);
    InstanceHubParts::Refill(rewardList.get(), level ? static_cast<int>(level->RewardList().size()) : 0);
}

void UIDebuffInstanceMain::RefreshLevelBtns() {
    DebuffInstanceManager& manager = Instance();
    const DebuffInstanceLevelData* first = manager.GetFirstUnCompleteLevel();
    for (int i = 0; i < SlotCount; ++i) {
        LevelSlot& slot = slots[static_cast<std::size_t>(i)];
        // Slots count from 0, level ids from 1: slot 0 is level 1.
        const int id = i + 1;
        const DebuffInstanceLevelData* level = manager.GetLevelData(id);
        // A day with fewer levels than slots hides the slots it lacks.
        if (slot.button) slot.button->gameObject()->SetActive(level != nullptr);
        if (!level) continue;
        if (slot.button) {
            // This runs on each refresh, so the old listener is dropped first; otherwise they
            // would pile up on the button.
            slot.button->onClick().RemoveAllListeners();
            // The id is captured and not the level pointer, since the level data may have changed
            // by the time of the tap. Only the centre is redrawn, as nothing on the slots depends
            // on the selection.
            slot.button->onClick().AddListener([this, id] {
                if (id == curLevel) return;
                curLevel = id;
                RefreshCurLevel();
            });
        }
        if (slot.levelBg) {
            slot.levelBg->SetOverrideSprite(level->LevelUIBg());
            // Grey until won, so the level to play next is grey too, though not locked.
            CSExtention::SetGray(slot.levelBg.get(), !level->isComplete);
        }
        if (slot.levelName) slot.levelName->SetText(level->LevelName());
        ExComParts::Show(slot.complete, level->isComplete);
        // With level 3 the first uncompleted, levels 4 and up are locked. With all won, `first` is
        // null and nothing is.
        ExComParts::Show(slot.lockBg, first && !level->isComplete && level->id != first->id);
        ExComParts::Show(slot.boss, level->IsBossLevel());
    }
}

void UIDebuffInstanceMain::ShowExComBuffInfo(int buffId, float x, float y) {
    engine::UiRect* root = RootTrans();
    // An icon left of the root's position makes the tooltip open to the right, and any other icon
    // makes it open to the left. With the root at x = 0, a tap at -200 passes true and one at 150
    // false.
    if (exCom_BuffInfo) exCom_BuffInfo->SetExCom(buffId, x, y, root && x < root->position().x);
}

void UIDebuffInstanceMain::OnClickExit() {
    InstanceHubParts::Leave(AssetsName());
}

void UIDebuffInstanceMain::OnClickBuffInfoBtn() {
    UIManager::Instance().ShowOrLog(IntroducePath, "UIDebuffInstanceMain");
}

void UIDebuffInstanceMain::OnClickStart() {
    // No level id is passed on. The start button shows only while the selected level is the first
    // uncompleted one, so the selection adds nothing.
    UIManager::Instance().ShowOrLog(RoleArrayPath, "UIDebuffInstanceMain");
}

void UIDebuffInstanceMain::OnRefreshBuffItem(int row, ElementDebuffInstanceBuff& cell) {
    const DebuffInstanceLevelData* level = Instance().GetLevelData(curLevel);
    // The level is fetched again for each cell; if the data has shrunk since the refill, a row
    // past its end is left as it is.
    if (!level || row >= static_cast<int>(level->buffIds.size())) return;
    cell.Fill(level->buffIds[static_cast<std::size_t>(row)],
              [this](int buffId, engine::Vector3 at) { ShowExComBuffInfo(buffId, at.x, at.y); });
}

void UIDebuffInstanceMain::OnRefreshRewardItem(int row, ElementDebuffInstanceReward& cell) {
    const DebuffInstanceLevelData* level = Instance().GetLevelData(curLevel);
    // The same guard as for the debuffs, against the reward list's own length.
    if (!level || row >= static_cast<int>(level->RewardList().size())) return;
    cell.Fill(level->RewardList()[static_cast<std::size_t>(row)]);
}
