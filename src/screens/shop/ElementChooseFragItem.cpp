/*
 * Draws one row of the choose pop-up's fragment list and passes on taps. UpdateInfo finds the
 * fragment by the cell's quality and row, works out whether its role is owned, and stores both
 * results. OnClickBG relies on that stored state, so it answers for the row drawn last.
 */
#include "screens/shop/ElementChooseFragItem.h"

#include <string>

#include "config/ItemConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/shop/ShopNewManager.h"
#include "engine/ui/Image.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "screens/shop/UIChooseFragPopup.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using NuvoFramework::Persistent::ShopNewManager;

namespace {
constexpr int NotOwnedText = 104;
}

void ElementChooseFragItemBase::FindMember() {
    button_BG = Child<engine::Button>("BG");
    auto* icon = Child<engine::UiRect>("BG/ExCom_ItemIcon");
    exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
    text_Num = Child<engine::Text>("BG/Num");
    recTrans_Select = Child<engine::UiRect>("BG/_Select");
    if (button_BG) button_BG->onClick().AddListener(this, &ElementChooseFragItemBase::OnClickBG);
}

void ElementChooseFragItemBase::UpdateInfo(MsgArgs* args) {
    const int row = RowOf(args);
    ShopNewManager& shop = ShopNewManager::Instance();
    const auto& lists = shop.CurCatByQualityFragDic();
    const auto list = lists.find(quality_);
    // A quality without a list, or a row outside it, leaves the cell as it was, including m_frag
    // and owned_.
    if (row < 0 || list == lists.end() || row >= static_cast<int>(list->second.size())) return;
    m_frag = list->second[static_cast<std::size_t>(row)];
    const ItemConfig* item = ItemConfig::GetConfigByID(m_frag);
    // The fragment's item row names its role in Arg1; a fragment without an item row counts as not
    // owned.
    owned_ = item && CharacterManager::Instance().IsUnlockRole(item->Arg1);
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(m_frag, nullptr, false);
    if (text_Num)
        text_Num->SetText(owned_ ? "x" + std::to_string(shop.GetFragNum(m_frag)) : Formula::GetLanguage(NotOwnedText));
    // The selection lives in the pop-up, not in the cell, so a cell reused for another row shows
    // the right mark. Without the pop-up the mark is hidden.
    const auto* popup = dynamic_cast<const UIChooseFragPopup*>(UIManager::Instance().GetUIByName(UIChooseFragPopup::Path));
    ExComParts::Show(recTrans_Select, popup && popup->curSelect == m_frag);
    if (Root()) CSExtention::SetGray<engine::Image>(Root()->gameObject(), owned_);
}

void ElementChooseFragItemBase::OnClickBG() {
    if (owned_ && OnClicked) OnClicked(m_frag);
}

void ElementChooseFragItemBase::Dispose() {
    if (button_BG) button_BG->onClick().RemoveAllListeners();
}
