/*
 * Binds an award row's parts and fills them when the owning card calls it; it does not take part
 * in list refreshes.
 */
#include "ui/cells/ElementMonthlyAward.h"

#include "data/items/ItemManager.h"
#include "ui/widgets/ExComParts.h"

void ElementMonthlyAward::FindMember() {
    engine::Transform* root = linkedTrans();
    image_Diamond = ExComParts::ChildRect(root, "Image_Diamond");
    image_Other = ExComParts::ChildRect(root, "Image_Other");
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(root, "ExCom_ItemIcon");
    text_Num = ExComParts::Child<engine::Text>(root, "Text_Num");
}

void ElementMonthlyAward::Show(int id, const std::string& count) {
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(id, nullptr, false);
    // The two conditions are opposites, so exactly one badge is chosen for each id, even when a
    // reused row changes its item.
    ExComParts::Show(image_Diamond, id == ItemManager::DIAMONDS);
    ExComParts::Show(image_Other, id != ItemManager::DIAMONDS);
    if (text_Num) text_Num->SetText(count);
}
