/*
 * Sells a whole set of goods at once, listed in a scroll view. Goods() copies the set from
 * MainLevelManager's local data, once for the list and again for the payout. OnShow closes the HUD
 * and OnClose shows it again. Claim and OnClickReturn both close the pop-up first and end the
 * offer afterwards; OnClose alone does not end it.
 */
#include "screens/offers/UIBuyAds.h"

#include <utility>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "data/items/ItemManager.h"
#include "data/progression/MainLevelManager.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "ui/cells/ElementSellGoodsItem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixFill.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

// Returns a copy, empty when there is no record, so callers keep their goods whatever later
// happens to SellGoodsDic.
ItemManager::ItemCountDic Goods() {
    ItemManager::ItemCountDic goods;
    if (const auto* data = MainLevelManager::Instance().LocalData())
        for (const auto& [id, count] : data->SellGoodsDic) goods.Add(id, count);
    return goods;
}

}  // namespace

void UIBuyAds::FindMember() {
    AdOrDiamondPopup::FindMember();
    loop_Goods = ExComParts::Child<RondixHorizontalRect>(RootAniTrans(), "BG/Scroll View");
}

std::int64_t UIBuyAds::EndTime() const {
    const auto* data = MainLevelManager::Instance().LocalData();
    return data ? data->SellGoodsEndTime : 0;
}

void UIBuyAds::OnShow(const ShowArgs& args) {
    UIManager::Instance().Close(HudPath);
    std::vector<std::pair<int, int>> rows;
    for (const auto& [id, count] : Goods()) rows.emplace_back(id, count);
    // The filler captures rows by value, because the list may call it after OnShow has returned
    // and the local vector is gone. It ignores a cell of another type or a row outside the list.
    RondixFill::Rows<ElementSellGoodsItem>(loop_Goods.get(), static_cast<int>(rows.size()),
                                           [rows](int row, BaseScrollElement* cell) {
                                               auto* c = dynamic_cast<ElementSellGoodsItem*>(cell);
                                               if (!c || row < 0 || row >= static_cast<int>(rows.size())) return;
                                               const auto& [id, count] = rows[static_cast<std::size_t>(row)];
                                               if (c->exCom_ItemIcon) c->exCom_ItemIcon->SetExCom(id);
                                               if (c->text_Name) c->text_Name->SetText(Formula::GetLanguage(ItemConfigData(id).Name));
                                               if (c->text_Num) c->text_Num->SetText("+" + Formula::FormatNumber(count));
                                           });
    Arm(AD_Placement::LookVideoSellGoods, DotID::LookVideoSellGoods);
    // Diamonds stand in only when no advert can be watched.
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetActive(!(exCom_VideoBtn01 && exCom_VideoBtn01->recTrans &&
                                      exCom_VideoBtn01->recTrans->gameObject()->IsActiveSelf()));
    TimedOfferPopup::OnShow(args);
}

void UIBuyAds::Claim(int way) {
    // Taken before BuySellGoods and EndSellGoods touch the offer, so the award and the reported
    // event list the same goods.
    const ItemManager::ItemCountDic goods = Goods();
    ItemManager::Instance().OpenAward(goods, nullptr, 1, true);
    SDKHelper::ItemCounts gained;
    for (const auto& [id, count] : goods) gained.emplace_back(id, count);
    SDKHelper::Instance().Dot(DotID::LookVideoSellGoods, nullptr, &gained, {way});
    MainLevelManager& levels = MainLevelManager::Instance();
    levels.BuySellGoods();
    UIManager::Instance().Close(Path);
    levels.EndSellGoods();
}

void UIBuyAds::OnClickReturn() {
    UIManager::Instance().Close(Path);
    MainLevelManager::Instance().EndSellGoods();
}

void UIBuyAds::OnClose() {
    // Cells are cleared while the list is still bound, before the base class closes.
    if (loop_Goods) loop_Goods->ClearCells();
    TimedOfferPopup::OnClose();
    UIManager::Instance().Show(HudPath);
}
