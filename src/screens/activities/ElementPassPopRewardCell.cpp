/*
 * Locates the icon and text of a reward cell, passes each list update on to the callback as a row
 * number, and closes the icon on disposal.
 */
#include "screens/activities/ElementPassPopRewardCell.h"

#include "ui/widgets/ExComParts.h"

ElementPassPopRewardCell::~ElementPassPopRewardCell() { Dispose(); }

void ElementPassPopRewardCell::FindMember() {
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(linkedTrans(), "ExCom_ItemIcon");
    text_Num = Child<engine::Text>("Text_Num");
}

void ElementPassPopRewardCell::UpdateInfo(MsgArgs* args) {
    const int row = RowOf(args);
    if (row >= 0 && onFill) onFill(*this, row);
}

// The icon is closed but not released, so a Dispose followed by destruction closes it twice.
void ElementPassPopRewardCell::Dispose() {
    if (exCom_ItemIcon) exCom_ItemIcon->CloseExCom();
}

void ElementPassPopRewardCell::SetReward(int itemId, const std::string& text, bool canClick) {
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(itemId, nullptr, canClick);
    if (text_Num) text_Num->SetText(text);
}
