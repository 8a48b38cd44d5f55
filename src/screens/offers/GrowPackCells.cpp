/*
 * Fills reward cells with an item's icon and count, and turns a pack's product into the rows of a
 * list. The row callback picks the way to fill a cell by the cell's type.
 */
#include "screens/offers/GrowPackCells.h"

#include "data/purchases/IapManager.h"
#include "data/items/ItemConfigData.h"
#include "data/offers/GrowPack.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixFill.h"

void ShowItemCount(ElementItemCount& cell, int id, int count) {
    if (cell.exCom_ItemIcon) cell.exCom_ItemIcon->SetExCom(id, nullptr, false);
    if (cell.text_Num) cell.text_Num->SetText(std::to_string(count));
}

void ElementResourcePack::FindMember() {
    ElementItemCount::FindMember();
    text_Name = Child<engine::Text>("Text_Name");
    image_FragBg = ExComParts::ChildRect(linkedTrans(), "Image_FragBg");
}

void ElementResourcePack::Show(int id, int count) {
    ShowItemCount(*this, id, count);
    // Both bounds are included: 2001 and 2999 show the background, 3000 hides it.
    ExComParts::Show(image_FragBg, id >= FragMin && id <= FragMax);
    if (text_Name) text_Name->SetText(Formula::GetLanguage(ItemConfigData(id).Name));
}

void FillPackRewards(RondixRect* list, const GrowPack* pack, std::function<std::shared_ptr<BaseScrollElement>()> make) {
    const IapManager::ProductPtr product = pack ? pack->product() : nullptr;
    std::vector<ItemIDNum> rewards;
    // A null pack has given a null product above, so testing the product first also guards the use
    // of `pack`.
    if (product && pack->IsActive()) rewards = product->RewardsList();
    RondixFill::Rows(list, static_cast<int>(rewards.size()),
                     [rewards](int row, BaseScrollElement* cell) {
                         if (row < 0 || row >= static_cast<int>(rewards.size())) return;
                         const ItemIDNum& item = rewards[static_cast<std::size_t>(row)];
                         // The derived type must be tested first: a resource cell is also an
                         // ElementItemCount and would otherwise get no name or background.
                         if (auto* resource = dynamic_cast<ElementResourcePack*>(cell)) resource->Show(item.ID, item.Num);
                         else if (auto* c = dynamic_cast<ElementItemCount*>(cell)) ShowItemCount(*c, item.ID, item.Num);
                     },
                     std::move(make));
}
