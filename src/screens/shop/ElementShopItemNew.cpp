#include "screens/shop/ElementShopItemNew.h"

#include <cmath>

#include <fmt/format.h>

#include "data/shop/ShopNewManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "ui/ExComParts.h"
#include "ui/PurchaseTexts.h"

using NuvoFramework::Persistent::ShopNewManager;

std::string ElementShopItemNew::DiscountText(int price, int full) {
    const float share = full > 0 ? static_cast<float>(full - price) / static_cast<float>(full) * 100.0f : 0.0f;
    return fmt::format("{}", std::nearbyint(share)) + "% OFF";
}

void ElementShopItemNew::FindMember() {
    engine::Transform* root = linkedTrans();
    button_BG = Child<engine::Button>("BG");
    auto* icon = Child<engine::UiRect>("BG/ExCom_ItemIcon");
    exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
    exObj_ShopCommonBtn6 = ExComParts::Wrap<ExObjShopCommonBtn6>(root, "BG/ExObj_ShopCommonBtn6");
    recTrans_Image_Discount = ExComParts::ChildRect(root, "BG/_Image_Discount");
    text_Discount = Child<engine::Text>("BG/_Image_Discount/Text_Discount");
    text_Num = Child<engine::Text>("Num");
}

void ElementShopItemNew::OnInit() {
    Log::Info("ElementShopItemNew OnInit ", LogColor::green);
    if (!hooked_) {
        MsgManager::Instance().Register(BattleMsg::ShopNewHeroSharpRefreshed, sharpHandler_);
        hooked_ = true;
    }
    if (button_BG) {
        button_BG->onClick().RemoveAllListeners();
        button_BG->onClick().AddListener(this, &ElementShopItemNew::OnClick);
    }
}

void ElementShopItemNew::SetElement() { Log::Info("ElementShopItemNew SetElement ", LogColor::green); }

void ElementShopItemNew::UpdateInfo(MsgArgs* args) {
    Log::Info("ElementShopItemNew UpdateInfo", LogColor::green);
    curTime = 0;
    if (args) {
        const auto& list = ShopNewManager::Instance().RecommendProductList();
        const int row = RowOf(args);
        product = row >= 0 && static_cast<std::size_t>(row) < list.size() ? list[static_cast<std::size_t>(row)] : nullptr;
    }
    if (!product) return;
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(product->typeId);
    if (text_Num) text_Num->SetText(PurchaseTexts::N0(product->RewardCount()));
    const int price = product->GemPrice();
    const int full = product->GemPricePre();
    const bool discounted = price < full;
    const bool buyable = product->IsCanPurchaseRecommend();
    ExComParts::Show(recTrans_Image_Discount, discounted);
    if (discounted && text_Discount) text_Discount->SetText(DiscountText(price, full));
    ExObjShopCommonBtn6* face = exObj_ShopCommonBtn6.get();
    if (!face) return;
    if (face->text_Name) face->text_Name->SetText(product->ProductName());
    ExComParts::Show(face->recTrans_State1, buyable);
    ExComParts::Show(face->recTrans_State2, !buyable);
    ExComParts::Show(face->recTrans_State3, false);
    ExComParts::Show(face->text_RefreshTimer, false);
    if (!buyable) return;
    ExComParts::Show(face->recTrans_Discount, discounted);
    ExComParts::Show(face->text_Num, !discounted);
    for (const auto& text : {face->text_NumCur, face->text_Num})
        if (text) text->SetText(PurchaseTexts::N0(price));
    if (face->text_NumPre) face->text_NumPre->SetText(PurchaseTexts::N0(full));
}

void ElementShopItemNew::OnSharpRefreshed(MsgArgs* args) {
    if (product && args && args->Get<ShopNewProductPtr>(0) == product) UpdateInfo(nullptr);
}

void ElementShopItemNew::OnClick() {
    ExObjShopCommonBtn6* face = exObj_ShopCommonBtn6.get();
    if (!face || !product || !face->recTrans_State1 || !face->recTrans_State1->gameObject()->IsActiveInTree()) return;
    Log::Info("ElementShopItemNew OnBtn1Clicked ", LogColor::green);
    if (m_onBtnClickedCallBack) m_onBtnClickedCallBack(product);
    UpdateInfo(nullptr);
}

void ElementShopItemNew::Dispose() {
    if (hooked_) {
        Log::Info("ElementShopItemNew Dispose ", LogColor::green);
        if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::ShopNewHeroSharpRefreshed, sharpHandler_);
    }
    hooked_ = false;
    if (button_BG) button_BG->onClick().RemoveAllListeners();
}
