/*
 * Binds one cell of the item chooser and fills it from its parent's lists for the row that a
 * refresh names. A tap reports the item that the latest refresh stored.
 */
#include "ui/cells/ElementChooseItem.h"

#include <string>

#include "ui/popups/UIChooseItemPopup.h"

void ElementChooseItem::FindMember() {
    recTrans = Root();
    button_BG = Child<engine::Button>("BG");
    auto* icon = Child<engine::UiRect>("BG/ExCom_ItemIcon");
    exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
    text_Num = Child<engine::Text>("BG/Num");
    recTrans_Select = Child<engine::UiRect>("BG/_Select");
}

void ElementChooseItem::OnInit() {
    if (button_BG) button_BG->onClick().AddListener([this] {
            // The id is read at the moment of the tap, so a cell reused for another row reports
            // its current item.
            if (OnClicked) OnClicked(itemId);
        });
}

void ElementChooseItem::UpdateInfo(MsgArgs* args) {
    const int row = RowOf(args);
    // With 5 offered items rows 0 to 4 pass; a refresh that names no row gives -1 and leaves the
    // cell unchanged.
    if (!parent || row < 0 || row >= static_cast<int>(parent->chooseAbleItemID.size())) return;
    itemId = parent->chooseAbleItemID[row];
    // Named after its item, so that each cell has a path of its own.
    if (recTrans) recTrans->gameObject()->SetName(std::to_string(itemId));
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(itemId);
    if (text_Num) text_Num->SetText("x" + std::to_string(parent->CountAt(row)));
    if (recTrans_Select) recTrans_Select->gameObject()->SetActive(parent->choosedItems.contains(itemId));
}

void ElementChooseItem::Dispose() {
    // The click handler captures this cell, so it must leave the button before the cell goes.
    if (button_BG) button_BG->onClick().RemoveAllListeners();
}
