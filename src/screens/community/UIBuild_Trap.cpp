/*
 * Runs the trap building's screen, where one tab levels the building and the other places traps on
 * points. FindMember looks up the nodes, OnAwake sets the cell factories and listeners and picks
 * the first tab, and each OnShow redraws what is visible. The two toggles swap the panels, and
 * switching to the battle tab also refreshes its lists. Two flags make those lists fill once and
 * redraw in place afterwards.
 */
#include "screens/community/UIBuild_Trap.h"

#include "config/TrapConfig.h"
#include "data/community/HouseManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "screens/community/ElementBuildTrap_Item.h"
#include "screens/community/ElementTrapArrange.h"
#include "screens/community/ElementTrapPoint.h"
#include "ui/widgets/ExComHitMessage.h"
#include "screens/community/PopUpType.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

namespace {

constexpr int NeedHouseText = 153;

// The arguments live on this stack frame, so a handler must not keep the pointer after the
// broadcast returns.
void BroadcastBuildUI(bool open) {
    MsgArgs args(MsgArgs::Array{open});
    MsgManager::Instance().Broadcast(BattleMsg::OpenOrCloseBuildUI, &args);
}

}  // namespace

void UIBuild_Trap::FindMember() {
    SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    toggleGroup = Child<engine::ToggleGroup>(root, "Img_BG/Toggle_Group");
    toggle_Upgrade = Child<engine::Toggle>(root, "Img_BG/Toggle_Group/Toggle_Upgrade");
    toggle_Battle = Child<engine::Toggle>(root, "Img_BG/Toggle_Group/Toggle_Battle");
    recTrans_TrapUpgrad = ExComParts::ChildRect(root, "Img_BG/_TrapUpgrad");
    // The section exists only when its panel was found, so later code has to test levelupSection
    // before using it.
    if (recTrans_TrapUpgrad) levelupSection.emplace(recTrans_TrapUpgrad.get());
    text_UpNeed = Child<engine::Text>(root, "Img_BG/_TrapUpgrad/Text_UpNeed");
    loop_List = Child<RondixVerticalRect>(root, "Img_BG/_TrapUpgrad/List");
    recTrans_TrapBattle = ExComParts::ChildRect(root, "Img_BG/_TrapBattle");
    loop_TrapPointsList = Child<RondixRect>(root, "Img_BG/_TrapBattle/TrapPointsList");
    // The group sits on the point list's own node; the cell factory in OnAwake hands it to each
    // point cell.
    pointsGroup = Child<engine::ToggleGroup>(root, "Img_BG/_TrapBattle/TrapPointsList");
    loop_TrapList = Child<RondixRect>(root, "Img_BG/_TrapBattle/TrapList");
    button_Return = Child<engine::Button>(root, "Img_BG/Button_Return");
}

void UIBuild_Trap::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuild_Trap::ExitUI);
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [] { return std::make_shared<ElementBuildTrap_Item>(); };
    // The factory captures this screen, so it may run only while the screen is alive.
    if (loop_TrapPointsList && loop_TrapPointsList->templateSource)
        loop_TrapPointsList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementTrapPoint>();
            cell->mainUI = this;
            cell->toggleGroup = pointsGroup;
            return cell;
        };
    if (loop_TrapList && loop_TrapList->templateSource)
        loop_TrapList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementTrapArrange>();
            cell->mainUI = this;
            return cell;
        };
    // Both toggles go off before the listeners are added, so these changes reach no handler here,
    // and switching one on later is a real change that fires.
    for (auto* toggle : {toggle_Upgrade.get(), toggle_Battle.get()}) {
        if (!toggle) continue;
        toggle->SetGroup(toggleGroup.get());
        toggle->SetIsOn(false);
    }
    if (levelupSection && levelupSection->moneyBtn && levelupSection->moneyBtn->button_self)
        levelupSection->moneyBtn->button_self->onClick().AddListener(this, &UIBuild_Trap::OnClickLevelup);
    if (toggle_Upgrade) toggle_Upgrade->onValueChanged().AddListener(this, &UIBuild_Trap::OnToggleUpgrade);
    if (toggle_Battle) toggle_Battle->onValueChanged().AddListener(this, &UIBuild_Trap::OnToggleBattle);
    // Must stay last: it runs OnToggleUpgrade, which shows the upgrade panel and hides the battle
    // one.
    if (toggle_Upgrade) toggle_Upgrade->SetIsOn(true);
}

// The toggles keep their state between shows, so the battle lists are redrawn here only if that
// tab was left open.
void UIBuild_Trap::OnShow(const ShowArgs&) {
    if (!trapData) trapData = &TrapManager::Instance().Data();
    RefreshUpgrade(true);
    if (toggle_Battle && toggle_Battle->isOn()) RefreshBattle();
    BroadcastBuildUI(true);
}

void UIBuild_Trap::OnClose() { BroadcastBuildUI(false); }

// Listeners hear the closed message twice on this path, once from here and once from OnClose;
// ClosePanel leaves it to OnClose alone.
void UIBuild_Trap::ExitUI() {
    BroadcastBuildUI(false);
    UIManager::Instance().Close(Path);
}

void UIBuild_Trap::ClosePanel() { UIManager::Instance().Close(Path); }

// The toggle being switched off reports too and is ignored, because the one switched on sets both
// panels.
void UIBuild_Trap::OnToggleUpgrade(bool on) {
    if (!on) return;
    ExComParts::Show(recTrans_TrapUpgrad, true);
    ExComParts::Show(recTrans_TrapBattle, false);
}

void UIBuild_Trap::OnToggleBattle(bool on) {
    if (!on) return;
    ExComParts::Show(recTrans_TrapBattle, true);
    ExComParts::Show(recTrans_TrapUpgrad, false);
    RefreshBattle();
}

// With rebuild the trap list is made anew from its first cell; without it only the level-up
// section and the house hint change.
void UIBuild_Trap::RefreshUpgrade(bool rebuild) {
    TrapManager& traps = TrapManager::Instance();
    const Build_TrapLevelConfig* row = traps.GetCurrentBuildCFG();
    if (levelupSection) {
        // Runs before the house check so that the check has the last word on the button. When
        // CanLevelup is false, the button stays as the section left it.
        levelupSection->RefreshSection();
        // Beyond the wood, the house must have reached the row's level.
        ExObjMoneyBtn* btn = levelupSection->moneyBtn ? &*levelupSection->moneyBtn : nullptr;
        if (btn && traps.CanLevelup() && row) {
            // For example, a row that needs house level 3 keeps the button off in house 2 even
            // with enough wood. Without a next row it stays off too.
            const bool payable = HouseManager::Instance().GetHouseLevel() >= row->NeedBulidingLv &&
                                 ItemManager::Instance().Wood() >= row->Cost && traps.GetNextBuildCFG() != nullptr;
            if (btn->button_self) btn->button_self->SetInteractable(payable);
            ExComParts::Show(btn->recTrans_red, payable);
        }
    }
    if (rebuild && loop_List) {
        loop_List->ClearCells();
        loop_List->totalCount = static_cast<int>(traps.BuildAttribCFG.size());
        loop_List->RefillCells(0);
    }
    // A missing row counts as no need, which hides the hint.
    const int need = row ? row->NeedBulidingLv : 0;
    ExComParts::Show(text_UpNeed, need >= 1);
    if (need >= 1 && text_UpNeed) text_UpNeed->SetText(Formula::FormatLanguage(NeedHouseText, need));
}

// A press tests the house level itself instead of relying on the button's state. With the wood at
// hand but the house too low it shows the hint and spends nothing; with too little wood it goes on
// to the section, even if the house is too low as well.
void UIBuild_Trap::OnClickLevelup() {
    TrapManager& traps = TrapManager::Instance();
    const Build_TrapLevelConfig* row = traps.CanLevelup() ? traps.GetCurrentBuildCFG() : nullptr;
    if (!row || !levelupSection) return;
    // The wood is checked first, by the section.
    if (ItemManager::Instance().Wood() >= row->Cost && HouseManager::Instance().GetHouseLevel() < row->NeedBulidingLv) {
        ExComHitMessage::Hit(text_UpNeed ? text_UpNeed->text() : Formula::FormatLanguage(NeedHouseText, row->NeedBulidingLv));
        return;
    }
    // The trap list is rebuilt only after a real level-up; a refused one just redraws the section.
    levelupSection->OnClickToLevelup([this](bool leveled) { RefreshUpgrade(leveled); });
}

// The caller's flag is set on the first fill, and later calls redraw the existing cells instead of
// refilling from cell 0. A null list leaves the flag unset.
void UIBuild_Trap::FillOrRefresh(RondixRect* list, bool& filled, int count) {
    if (!list) return;
    if (filled) {
        list->RefreshCells();
        return;
    }
    filled = true;
    list->ClearCells();
    list->totalCount = count;
    list->RefillCells(0);
}

void UIBuild_Trap::RefreshBattle() {
    // Sent without arguments, so handlers receive a null pointer.
    MsgManager::Instance().Broadcast(BattleMsg::UI_REFRESH_TRAP_CONFIG_DISPLAY);
    TrapManager& traps = TrapManager::Instance();
    // Must come before the fills, since the point list's size is read from the data it refreshes.
    traps.OnRefreshTrapData();
    FillOrRefresh(loop_TrapPointsList.get(), pointsFilled, static_cast<int>(traps.sTrapPointData_List.size()));
    FillOrRefresh(loop_TrapList.get(), trapsFilled, static_cast<int>(TrapConfig::ConfigList().size()));
}

// The id isn't needed: a placement can also change the cell of the trap it pushed out, so the
// whole tab is redrawn.
void UIBuild_Trap::OnClickToSelectTrap(int) { RefreshBattle(); }
