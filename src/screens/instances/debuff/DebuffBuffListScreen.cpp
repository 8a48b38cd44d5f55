/*
 * Draws a list of debuffs from the stored ids. FindMember binds the list and the button, OnAwake
 * installs the row callback, and ShowBuffs then stores the ids and refills the list, whose rows
 * come back through OnRefreshBuffItem.
 */
#include "screens/instances/debuff/DebuffBuffListScreen.h"

#include <utility>

#include "screens/instances/InstanceHubParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

void DebuffBuffListScreen::FindMember() {
    InstanceHubParts::SetPopUpType(*this, ListFlag());
    debuffList = ExComParts::Child<RondixVerticalRect>(RootAniTrans(), "Img_BG/DebuffList");
    button_Return = ExComParts::Child<engine::Button>(RootAniTrans(), "Img_BG/Button_Return");
}

void DebuffBuffListScreen::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &DebuffBuffListScreen::OnClickExit);
    InstanceHubParts::SetCellFactory<ElementDebuffInstanceBuffInfoItem>(
        debuffList.get(), [this](int row, ElementDebuffInstanceBuffInfoItem& c) { OnRefreshBuffItem(row, c); });
}

void DebuffBuffListScreen::OnClickExit() {
    UIManager::Instance().Close(AssetsName(), false, true);
}

void DebuffBuffListScreen::ShowBuffs(std::vector<int> buffIds) {
    // Stored before the refill, because the row callback reads the ids from this member.
    shownBuffIds = std::move(buffIds);
    InstanceHubParts::Refill(debuffList.get(), static_cast<int>(shownBuffIds.size()));
}

void DebuffBuffListScreen::OnRefreshBuffItem(int row, ElementDebuffInstanceBuffInfoItem& cell) {
    // A row beyond the stored ids leaves its cell untouched.
    if (row < static_cast<int>(shownBuffIds.size())) cell.Fill(shownBuffIds[static_cast<std::size_t>(row)]);
}
