/*
 * Shows which item is short, by how much and with what tip, and offers a way to the new shop.
 * OnShow copies the arguments into fields and paints from them; the two buttons, wired once in
 * OnAwake, either close the pop-up or close it and open the shop.
 */
#include "screens/shop/UIBuyPopupToShop.h"

#include "config/ItemConfig.h"
#include "data/items/ItemManager.h"
#include "framework/Formula.h"
#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UIBuyPopupToShop::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    button_BtnGoto = Child<engine::Button>(root, "Image/BtnGoto");
    image_ItemIcon = Child<engine::Image>(root, "Image_ItemIcon");
    text_Name = Child<engine::Text>(root, "Item/Text_Name");
    text_Num = Child<engine::Text>(root, "Item/Text_Num");
    button_Return = Child<engine::Button>(root, "Button_Return");
    text_Tip = Child<engine::Text>(root, "Text_Tip");
}

void UIBuyPopupToShop::OnAwake() {
    if (button_BtnGoto) button_BtnGoto->onClick().AddListener(this, &UIBuyPopupToShop::OnClickGoto);
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuyPopupToShop::OnClickReturn);
}

void UIBuyPopupToShop::OnShow(const ShowArgs& args) {
    m_itemID = ShopPopups::ArgAt<int>(args, 0);
    m_Num = ShopPopups::ArgAt<std::int64_t>(args, 1);
    m_langID = ShopPopups::ArgAt<int>(args, 2);
    // Without a usable item id, or with an unknown one, the name is emptied and the icon left as
    // it is; the shortfall and the tip are still painted.
    const ItemConfig* item =
        RequiredShowArg<int>(args, 0, "UIBuyPopupToShop", "an item id") ? ItemConfig::GetConfigByID(m_itemID) : nullptr;
    if (text_Name) text_Name->SetText(item ? Formula::GetLanguage(item->Name) : std::string());
    if (text_Num) text_Num->SetText("+" + Formula::FormatNumber(static_cast<double>(m_Num)));
    if (text_Tip) text_Tip->SetText(Formula::GetLanguage(m_langID));
    if (item && image_ItemIcon) ItemManager::Instance().SetItemIcon(*item, image_ItemIcon.get());
}

// Nothing after Close touches a member, so the order holds even if closing destroys the screen.
void UIBuyPopupToShop::OnClickGoto() {
    ShopPopups::Close(Path);
    ShopPopups::OpenNewShop();
}

void UIBuyPopupToShop::OnClickReturn() { ShopPopups::Close(Path); }
