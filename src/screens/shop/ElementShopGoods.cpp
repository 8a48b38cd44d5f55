/*
 * Holds the steps shared by the shop's goods cells: finding parts, taking a product from a list,
 * drawing it and its price, and reacting to a refresh. A concrete cell calls TakeProduct first and
 * then, with a product in hand, DrawGoods and DrawPrice. OnInit hooks the refresh message and the
 * tap; Dispose undoes both.
 */
#include "screens/shop/ElementShopGoods.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "config/ShopNewConfig.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "ui/widgets/ExComParts.h"
#include "ui/PurchaseTexts.h"

// A price of 7 on a full price of 8 is 12.5 off, which rounds to the even 12 and gives "12% OFF".
// A full price of 0 or less gives "0% OFF" instead of a division by zero.
std::string ElementShopGoods::DiscountShare(int price, int full) {
    const float share = full > 0 ? static_cast<float>(full - price) / static_cast<float>(full) * 100.0f : 0.0f;
    return fmt::format("{}", std::nearbyint(share)) + "% OFF";
}

void ElementShopGoods::LogLine(const char* what) const { Log::Info(std::string(name_) + " " + what, LogColor::green); }

void ElementShopGoods::FindMember() {
    engine::Transform* root = linkedTrans();
    button_BG = Child<engine::Button>("BG");
    auto* icon = Child<engine::UiRect>("BG/ExCom_ItemIcon");
    exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
    exObj_ShopCommonBtn6 = ExComParts::Wrap<ExObjShopCommonBtn6>(root, "BG/ExObj_ShopCommonBtn6");
    recTrans_Image_Discount = ExComParts::ChildRect(root, "BG/_Image_Discount");
    text_Discount = Child<engine::Text>("BG/_Image_Discount/Text_Discount");
    text_Num = Child<engine::Text>("Num");
}

void ElementShopGoods::OnInit() {
    LogLine("OnInit ");
    // OnInit may run more than once; the flag keeps the handler from being registered twice, which
    // would redraw twice per message.
    if (!hooked_) {
        MsgManager::Instance().Register(BattleMsg::ShopNewHeroSharpRefreshed, sharpHandler_);
        hooked_ = true;
    }
    if (button_BG) {
        button_BG->onClick().RemoveAllListeners();
        button_BG->onClick().AddListener([this] { OnClick(); });
    }
}

void ElementShopGoods::SetElement() { LogLine("SetElement "); }

// The destructor calls this as well, so it has to bear a second call: hooked_ is false by then and
// the handler is left alone.
void ElementShopGoods::Dispose() {
    if (hooked_) {
        LogLine("Dispose ");
        // At shutdown the message manager may be gone before the cell, and Instance must not be
        // asked for then.
        if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::ShopNewHeroSharpRefreshed, sharpHandler_);
    }
    hooked_ = false;
    if (button_BG) button_BG->onClick().RemoveAllListeners();
}

void ElementShopGoods::TakeProduct(MsgArgs* args, const std::vector<ShopNewProductPtr>& list) {
    curTime = 0;
    if (!args) return;
    const int row = RowOf(args);
    // A row outside the list clears the product, so a caller has to test it before drawing.
    product = row >= 0 && static_cast<std::size_t>(row) < list.size() ? list[static_cast<std::size_t>(row)] : nullptr;
}

// Needs a non-null product, as it is read without a test.
ExObjShopCommonBtn6* ElementShopGoods::DrawGoods(const std::string& discountText) {
    // Named after its goods, as the other lists' cells are, so each can be told apart by path.
    if (engine::UiRect* root = Root()) root->gameObject()->SetName(std::to_string(product->config->ID));
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(product->typeId);
    if (text_Num) text_Num->SetText(PurchaseTexts::N0(product->RewardCount()));
    const bool discounted = product->GemPrice() < product->GemPricePre();
    ExComParts::Show(recTrans_Image_Discount, discounted);
    if (discounted && text_Discount) text_Discount->SetText(discountText);
    ExObjShopCommonBtn6* face = exObj_ShopCommonBtn6.get();
    if (face && face->text_Name) face->text_Name->SetText(product->ProductName());
    return face;
}

// The current price goes into both the discounted and the plain text, and the visibility set above
// picks which one is seen. At 60 of 80 the plain text hides and the discount part shows 60 beside
// 80.
void ElementShopGoods::DrawPrice(ExObjShopCommonBtn6& face) const {
    const int price = product->GemPrice();
    const int full = product->GemPricePre();
    const bool discounted = price < full;
    ExComParts::Show(face.recTrans_Discount, discounted);
    ExComParts::Show(face.text_Num, !discounted);
    for (const auto& text : {face.text_NumCur, face.text_Num})
        if (text) text->SetText(PurchaseTexts::N0(price));
    if (face.text_NumPre) face.text_NumPre->SetText(PurchaseTexts::N0(full));
}

// The message reaches every hooked cell, so each compares the product with its own. Passing null
// makes TakeProduct keep that product for the redraw.
void ElementShopGoods::OnSharpRefreshed(MsgArgs* args) {
    if (product && args && args->Get<ShopNewProductPtr>(0) == product) UpdateInfo(nullptr);
}
