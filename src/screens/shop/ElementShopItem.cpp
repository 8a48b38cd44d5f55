/*
 * Draws one slot of the shop's goods list and sells it for diamonds. UpdateInfo remembers the row,
 * and Slot resolves it against the saved list each time, so drawing and buying both read the
 * current data. A tap checks the slot and the diamonds again, takes the price, hands out the
 * goods, marks the purchase in the shop data, then tells the owner and the statistics.
 */
#include "screens/shop/ElementShopItem.h"

#include "config/ItemIds.h"
#include "data/items/ItemConfigData.h"
#include "data/items/ItemManager.h"
#include "data/shop/ShopDataManager.h"
#include "framework/Formula.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/widgets/RankVfx.h"
#include "ui/popups/UIHud.h"

namespace {
constexpr int FragmentType = 1;
}

void ElementShopItem::FindMember() {
    engine::UiRect* root = Root();
    image_FragItem = Child<engine::Image>("_FragItem");
    image_FragMask = Child<engine::Image>("_FragItem/FragMask");
    image_FragIcon = Child<engine::Image>("_FragItem/FragMask/Image_FragIcon");
    text_Num1 = Child<engine::Text>("_FragItem/Num1");
    image_MoneyItem = Child<engine::Image>("_MoneyItem");
    text_Num2 = Child<engine::Text>("_MoneyItem/Num2");
    exObj_ShopCommonBtn3 = ExComParts::Wrap<ExObjShopCommonBtn3>(root, "ExObj_ShopCommonBtn3");
    exObj_ShopCommonBtn4 = ExComParts::Wrap<ExObjShopCommonBtn4>(root, "ExObj_ShopCommonBtn4");
    recTrans_Youhui = ExComParts::ChildRect(root, "Image_Youhui");
}

void ElementShopItem::OnInit() { ExComParts::Show(recTrans_Youhui, false); }

// The pointer leads into the saved list's own storage, so it should be used at once and not kept.
// Null means no data or a row out of range.
const ShopGoodsItem* ElementShopItem::Slot() const {
    const ShopDataLocalData* data = ShopDataManager::Instance().LocalData();
    if (!data || sIndex < 0 || static_cast<std::size_t>(sIndex) >= data->ShopGoods_List.size()) return nullptr;
    return &data->ShopGoods_List[static_cast<std::size_t>(sIndex)];
}

void ElementShopItem::UpdateInfo(MsgArgs* args) {
    // Old listeners go before the early return below, so a cell without a slot cannot buy, and
    // repeated redraws do not make one tap buy several times.
    if (exObj_ShopCommonBtn3 && exObj_ShopCommonBtn3->button_self)
        exObj_ShopCommonBtn3->button_self->onClick().RemoveAllListeners();
    ExObjShopCommonBtn4* face = exObj_ShopCommonBtn4.get();
    if (face && face->button_self) face->button_self->onClick().RemoveAllListeners();
    sIndex = RowOf(args);
    const ShopGoodsItem* slot = Slot();
    if (!slot) return;
    const ShopDropGroupConfig* row = ShopDropGroupConfig::GetConfigByID(slot->DropID);
    const auto at = static_cast<std::size_t>(slot->Index);
    // The slot's Index picks the discount within its drop group. With discounts 0 and 30, Index 1
    // gives 30, while Index 2 is past the end and gives 0, as does a missing group.
    const int discount = row && at < row->Discounts.size() ? row->Discounts[at] : 0;
    const ItemConfigData display(slot->Data.ID);
    const bool fragment = display.Type == FragmentType;
    // Exactly one of the two layouts shows. Both are set on each redraw because the cell may have
    // held the other kind before.
    ExComParts::Show(image_MoneyItem, !fragment);
    ExComParts::Show(image_FragItem, fragment);
    if (fragment) {
        if (image_FragIcon) ItemManager::Instance().SetItemIcon(display, image_FragIcon.get());
        if (text_Num1) text_Num1->SetText(std::to_string(slot->Data.NUM));
        if (text_Num2) text_Num2->SetText("");
        RankVfx::Tint(image_FragItem.get(), display.Color);
        RankVfx::Tint(image_FragMask.get(), display.Color);
    } else {
        if (image_MoneyItem) ItemManager::Instance().SetItemIcon(display, image_MoneyItem.get());
        if (text_Num2) text_Num2->SetText(Formula::FormatNumber(slot->Data.NUM));
    }
    if (exObj_ShopCommonBtn3) ExComParts::Show(exObj_ShopCommonBtn3->recTrans, false);
    // State 0 means the slot can still be bought; any other value shows the second state and gets
    // no tap listener.
    const bool onSale = slot->State == 0;
    if (face) {
        ExComParts::Show(face->recTrans, true);
        if (face->text_Num) face->text_Num->SetText(Formula::FormatNumber(slot->Gem));
        if (face->text_Name) face->text_Name->SetText(Formula::FormatLanguage(display.Name));
        ExComParts::Show(face->recTrans_State1, onSale);
        ExComParts::Show(face->recTrans_State2, !onSale);
        if (onSale && face->button_self) face->button_self->onClick().AddListener(this, &ElementShopItem::OnClickBuy);
    }
    ExComParts::Show(recTrans_Youhui, discount >= 1 && onSale);
}

void ElementShopItem::OnClickBuy() {
    const ShopGoodsItem* slot = Slot();
    // Checked again at the tap, as the slot may have changed since it was drawn.
    if (!slot || slot->State != 0) return;
    ItemManager& items = ItemManager::Instance();
    // Having exactly the price is enough: 50 diamonds buy a slot of 50, while 49 stop here with
    // nothing changed.
    if (items.Diamonds() < slot->Gem) {
        ExComHitMessage::HitItemLess(ItemIds::Diamond);
        return;
    }
    // Copied first, so that nothing below reads through slot once the purchase starts to change
    // the stored data.
    const int index = sIndex;
    const int price = slot->Gem;
    const int goodsId = slot->Data.ID;
    const int goodsNum = slot->Data.NUM;
    items.DelItem(ItemIds::Diamond, price, true);
    ItemManager::ItemCountDic goods;
    // One slot may split into several items, so what is handed out is the resulting list and not
    // the slot's own id and count.
    items.DropItemSplit(goodsId, goodsNum, goods, true);
    for (const auto& [id, count] : goods) {
        // Each item takes one route: it is added here if the fly animation starts, otherwise the
        // award screen handles it.
        if (UIHud::FlyItem(id, count, linkedTrans(), -1, nullptr)) items.AddItem(id, count, true);
        else items.OpenAward(id, count, nullptr, true);
    }
    // The slot is marked before the callback, so an owner that redraws from it already sees the
    // new state.
    ShopDataManager::Instance().OnClickBuyShoopGoods_ByIndex(index);
    if (OnBuyShoopGoods) OnBuyShoopGoods(index);
    // Reports the slot's original goods and count, not the items they were split into.
    SDKHelper::Instance().Dot(DotID::ShopBuyGoods, std::pair<int, std::int64_t>{ItemIds::Diamond, price},
                              std::pair<int, std::int64_t>{goodsId, goodsNum}, DotArgs{});
}
