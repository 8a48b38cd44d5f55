/*
 * Fills one cell of the item-choosing pop-up. FindMember resolves the widgets, OnInit wires the
 * click, and UpdateInfo copies the item of the given row from the parent's list into the cell. The
 * click listener reads itemId when pressed, so after the cell is given another row it reports the
 * item now shown.
 */
#include "ui/ElementChooseItem.h"

#include <string>

#include "config/ItemConfig.h"
#include "data/ItemManager.h"
#include "engine/ui/Image.h"
#include "ui/UIChooseItemPopup.h"

void ElementChooseItem::FindMember() {
    recTrans = Root();
    button_BG = Child<engine::Button>("BG");
    auto* icon = Child<engine::RectTransform>("BG/ExCom_ItemIcon");
    exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
    text_Num = Child<engine::Text>("BG/Num");
    recTrans_Select = Child<engine::RectTransform>("BG/_Select");
}

void ElementChooseItem::OnInit() {
    if (button_BG) button_BG->onClick().AddListener([this] {
            if (OnClicked) OnClicked(itemId);
        });
}

void ElementChooseItem::UpdateInfo(MsgArgs* args) {
    const std::any* a = args ? args->Get(1) : nullptr;
    // The pointer form of any_cast gives null instead of throwing when argument 1 is not an int,
    // so such a message ends at the return below.
    const int* row = a ? std::any_cast<int>(a) : nullptr;
    if (!row || !parent || *row < 0 || *row >= static_cast<int>(parent->chooseAbleItemID.size())) return;
    itemId = parent->chooseAbleItemID[*row];
    // Looked up for its report of an id missing from the table.
    const ItemConfig* config = ItemConfig::GetConfigByID(itemId);
    if (exCom_ItemIcon && exCom_ItemIcon->recTrans) {
        engine::SceneObject* icon = exCom_ItemIcon->recTrans->gameObject();
        if (auto* image = icon->GetComponent<engine::Image>(); image && config) ItemManager::Instance().SetItemIcon(*config, image);
        // The icon's own button is made non-interactable; choosing goes through the listener on
        // BG.
        if (auto* button = icon->GetComponent<engine::Button>()) button->SetInteractable(false);
    }
    if (text_Num) text_Num->SetText("x" + std::to_string(parent->CountAt(*row)));
    if (recTrans_Select) recTrans_Select->gameObject()->SetActive(parent->choosedItems.contains(itemId));
}

void ElementChooseItem::Dispose() {
    if (button_BG) button_BG->onClick().RemoveAllListeners();
}
