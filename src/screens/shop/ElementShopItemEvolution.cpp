#include "screens/shop/ElementShopItemEvolution.h"

#include "screens/shop/ElementShopItemNew.h"

#include <cmath>

#include <fmt/format.h>

#include "data/shop/ShopNewManager.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "ui/ExComHitMessage.h"
#include "ui/ExComParts.h"
#include "ui/PurchaseTexts.h"

namespace {
template <class T>
bool Shown(const engine::Ref<T>& part) {
    return part && part->gameObject()->IsActiveInTree();
}
}  // namespace

std::string ElementShopItemEvolution::DiscountText(int price, int full) {
    return "-" + ElementShopItemNew::DiscountText(price, full);
}

void ElementShopItemEvolution::FindMember() {
    engine::Transform* root = linkedTrans();
    button_BG = Child<engine::Button>("BG");
    auto* icon = Child<engine::UiRect>("BG/ExCom_ItemIcon");
    exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
    exObj_ShopCommonBtn6 = ExComParts::Wrap<ExObjShopCommonBtn6>(root, "BG/ExObj_ShopCommonBtn6");
    recTrans_Image_Discount = ExComParts::ChildRect(root, "BG/_Image_Discount");
    text_Discount = Child<engine::Text>("BG/_Image_Discount/Text_Discount");
    text_Num = Child<engine::Text>("Num");
}

void ElementShopItemEvolution::OnInit() {
    Log::Info("ElementShopItemEvolution OnInit ", LogColor::green);
    if (!hooked_) {
        tickKey_ = GameDriver::Instance()->UpdateEventHandler.Add([this] { OnTick(); });
        MsgManager::Instance().Register(BattleMsg::ShopNewHeroSharpRefreshed, sharpHandler_);
        hooked_ = true;
    }
    if (button_BG) {
        button_BG->onClick().RemoveAllListeners();
        button_BG->onClick().AddListener(this, &ElementShopItemEvolution::OnClick);
    }
}

void ElementShopItemEvolution::SetElement() { Log::Info("ElementShopItemEvolution SetElement ", LogColor::green); }

void ElementShopItemEvolution::UpdateInfo(MsgArgs* args) {
    Log::Info("ElementShopItemEvolution UpdateInfo", LogColor::green);
    curTime = 0;
    if (args) {
        const auto& list = ShopNewManager::Instance().EvolutionProductList();
        const int row = RowOf(args);
        product = row >= 0 && static_cast<std::size_t>(row) < list.size() ? list[static_cast<std::size_t>(row)] : nullptr;
    }
    if (!product) return;
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(product->typeId);
    if (text_Num) text_Num->SetText(PurchaseTexts::N0(product->RewardCount()));
    const int price = product->GemPrice();
    const int full = product->GemPricePre();
    const bool discounted = price < full;
    const bool limit = product->IsReachLimit();
    const bool cooling = !limit && product->IsInPurchaseCd();
    ExComParts::Show(recTrans_Image_Discount, discounted);
    if (discounted && text_Discount) text_Discount->SetText(DiscountText(price, full));
    ExObjShopCommonBtn6* face = exObj_ShopCommonBtn6.get();
    if (!face) return;
    if (face->text_Name) face->text_Name->SetText(product->ProductName());
    ExComParts::Show(face->text_RefreshTimer, product->IsHeroSharp());
    ExComParts::Show(face->recTrans_State1, !limit && !cooling);
    ExComParts::Show(face->recTrans_State2, limit);
    ExComParts::Show(face->recTrans_State3, cooling);
    if (!limit && !cooling) {
        ExComParts::Show(face->recTrans_Discount, discounted);
        ExComParts::Show(face->text_Num, !discounted);
        for (const auto& text : {face->text_NumCur, face->text_Num})
            if (text) text->SetText(PurchaseTexts::N0(price));
        if (face->text_NumPre) face->text_NumPre->SetText(PurchaseTexts::N0(full));
    }
    UpdateTimers();
}

void ElementShopItemEvolution::UpdateTimers() {
    ExObjShopCommonBtn6* face = exObj_ShopCommonBtn6.get();
    if (!face || !product) return;
    const std::int64_t now = TimeTools::GetTimeStamp();
    if (Shown(face->recTrans_State3)) {
        const ShopPurchaseRecord* record = product->purchaseRecord();
        std::int64_t left = (record ? record->cdEndTimeStamp : 0) - now;
        if (left < 1) {
            left = 0;
            UpdateInfo(nullptr);
        }
        if (face->text_Timer) face->text_Timer->SetText(TimeTools::GetTimeWithFreeFormat(left));
    }
    if (Shown(face->text_RefreshTimer)) {
        const ShopRefreshRecord* record = product->refreshRecord();
        const std::int64_t left = std::max<std::int64_t>((record ? record->cdEndTimeStamp : 0) - now, 0);
        face->text_RefreshTimer->SetText(TimeTools::GetTimeWithFreeFormat(left));
    }
}

void ElementShopItemEvolution::OnTick() {
    curTime += engine::Time::deltaTime();
    if (curTime < 1) return;
    curTime -= 1;
    UpdateTimers();
}

void ElementShopItemEvolution::OnSharpRefreshed(MsgArgs* args) {
    if (product && args && args->Get<ShopNewProductPtr>(0) == product) UpdateInfo(nullptr);
}

void ElementShopItemEvolution::OnClick() {
    ExObjShopCommonBtn6* face = exObj_ShopCommonBtn6.get();
    if (!face || !product) return;
    if (Shown(face->recTrans_State1)) {
        Log::Info("ElementShopItemEvolution OnBtn1Clicked ", LogColor::green);
        if (m_onBtnClickedCallBack) m_onBtnClickedCallBack(product);
    } else if (Shown(face->recTrans_State2)) {
        Log::Info("ElementShopItemEvolution OnBtn2Clicked ", LogColor::green);
        ExComHitMessage::Hit(SoldOutText);
    } else {
        Log::Info("ElementShopItemEvolution OnBtn3Clicked ", LogColor::green);
        ExComHitMessage::Hit(CoolingText);
    }
}

void ElementShopItemEvolution::Dispose() {
    if (hooked_) {
        Log::Info("ElementShopItemEvolution Dispose ", LogColor::green);
        if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(tickKey_);
        if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::ShopNewHeroSharpRefreshed, sharpHandler_);
    }
    hooked_ = false;
    if (button_BG) button_BG->onClick().RemoveAllListeners();
}
