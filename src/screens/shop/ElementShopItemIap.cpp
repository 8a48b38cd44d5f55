/*
 * Draws one diamond product of the store with its price, tag, bonus and cooldown. UpdateInfo is
 * the centre: with arguments it picks the product by row, with null it redraws the one it holds.
 * It shows one of three state parts on the button face, and both the click handler and the tick go
 * by which part is visible. FindMember has to fill the parts before anything is drawn, and Dispose
 * undoes what OnInit registered.
 */
#include "screens/shop/ElementShopItemIap.h"

#include <algorithm>

#include "data/purchases/IapLocalData.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/PurchaseTexts.h"

namespace {
// Counts a part as shown only if its parents are active too; an empty reference counts as hidden.
bool Shown(const engine::Ref<engine::UiRect>& part) { return part && part->gameObject()->IsActiveInTree(); }
}  // namespace

void ElementShopItemIap::FindMember() {
    engine::Transform* root = linkedTrans();
    button_BG = Child<engine::Button>("BG");
    exObj_ShopCommonBtn5 = ExComParts::Wrap<ExObjShopCommonBtn5>(root, "BG/ExObj_ShopCommonBtn5");
    recTrans_BG_Sell = ExComParts::ChildRect(root, "BG/_BG_Sell");
    text_Sell = Child<engine::Text>("BG/_BG_Sell/Text_Sell");
    image_MoneyItem = Child<engine::Image>("BG/MoneyItem");
    text_Num = Child<engine::Text>("BG/Num");
    recTrans_BG_Bonus = ExComParts::ChildRect(root, "BG/_BG_Bonus");
    text_LC_500434 = Child<engine::Text>("BG/_BG_Bonus/LC_500434");
    text_Price = Child<engine::Text>("BG/_BG_Bonus/Text_Price");
    bonusTurns.Bind(text_Price.get(), text_LC_500434.get());
}

void ElementShopItemIap::OnInit() {
    Log::Info("ElementShopItemIap OnInit ", LogColor::green);
    // A repeated OnInit must not add a second handler, because tickKey_ remembers just one.
    if (!ticking_) {
        tickKey_ = GameDriver::Instance()->UpdateEventHandler.Add([this] { OnTick(); });
        ticking_ = true;
    }
    if (button_BG) {
        // Clearing first keeps a repeated OnInit from making one click fire twice.
        button_BG->onClick().RemoveAllListeners();
        button_BG->onClick().AddListener(this, &ElementShopItemIap::OnBtnClicked);
    }
}

void ElementShopItemIap::SetElement() { Log::Info("ElementShopItemIap SetElement ", LogColor::green); }

void ElementShopItemIap::UpdateInfo(MsgArgs* args) {
    Log::Info("ElementShopItemIap UpdateInfo", LogColor::green);
    // Restarts the second, so the next countdown step comes a full second after this drawing.
    curTime = 0;
    if (args) {
        rowIndex = RowOf(args);
        const auto& gems = IapManager::Instance().GemProductsList();
        // A row outside the list gives no product, and the method then returns without drawing.
        product = rowIndex >= 0 && static_cast<std::size_t>(rowIndex) < gems.size() ? gems[static_cast<std::size_t>(rowIndex)]
                                                                                    : nullptr;
    }
    if (!product) return;
    const IapConfig& row = *product->config;
    if (image_MoneyItem) image_MoneyItem->SetOverrideSprite(IconSprites::Get(row.ProductIcon));
    const auto rewards = product->RewardsDic();
    const int* diamonds = rewards.TryGet(ItemManager::DIAMONDS);
    if (text_Num) text_Num->SetText(PurchaseTexts::N0(diamonds ? *diamonds : 0));
    ExObjShopCommonBtn5* face = exObj_ShopCommonBtn5.get();
    const bool limit = product->IsReachLimit();
    // The limit is tested first, so a product that is sold out and cooling down shows as sold out.
    const bool cooling = !limit && product->IsInCD();
    if (face) {
        if (face->text_Name) face->text_Name->SetText(Formula::FormatLanguage(row.ProductName));
        ExComParts::Show(face->recTrans_State1, !limit && !cooling);
        ExComParts::Show(face->recTrans_State2, limit);
        ExComParts::Show(face->recTrans_State3, cooling);
        if (!limit && !cooling && face->text_Num) face->text_Num->SetText(PurchaseTexts::Price(product.get()));
    }
    // Fills the countdown now; the tick would leave the old text standing for up to a second.
    if (cooling) UpdateTimer();
    // One tag serves both marks, and hot wins when a row is hot and popular.
    const bool tagged = row.IsHot == 1 || row.IsPopular == 1;
    ExComParts::Show(recTrans_BG_Sell, tagged);
    if (tagged && text_Sell) text_Sell->SetText(Formula::GetLanguage(row.IsHot == 1 ? HotText : PopularText));
    RefreshBonus();
}

// Shows the extra diamonds on top of the normal reward: 500 diamonds at times 3 give "+1000",
// since the first 500 are already in text_Num. The product is widened to 64 bits before
// multiplying. The turns start only while idle, so a redraw does not restart them; row 2 waits
// 0.30 seconds longer than row 0.
void ElementShopItemIap::RefreshBonus() {
    const IapManager::DiamondsBonus bonus = IapManager::Instance().DiamondsBonusOf(*product);
    ExComParts::Show(recTrans_BG_Bonus, bonus.HasBonus());
    if (!bonus.HasBonus()) return;
    const auto rewards = product->RewardsDic();
    const int* diamonds = rewards.TryGet(ItemManager::DIAMONDS);
    if (text_Price)
        text_Price->SetText("+" + PurchaseTexts::N0(static_cast<std::int64_t>(bonus.times - 1) * (diamonds ? *diamonds : 0)));
    // Neighbouring rows turn out of step.
    if (bonusTurns.Idle()) bonusTurns.StartAfter(BonusTurns::TurnSeconds + 0.15f * static_cast<float>(rowIndex), true);
}

void ElementShopItemIap::UpdateTimer() {
    ExObjShopCommonBtn5* face = exObj_ShopCommonBtn5.get();
    const IapPurchaseRecord* record = product ? product->Record() : nullptr;
    // Without a record the end stamp is 0, so the cooldown counts as over and the item is redrawn
    // from the product it holds.
    std::int64_t left = (record ? record->cdEndTimeStamp : 0) - TimeTools::GetTimeStamp();
    if (left < 1) {
        left = 0;
        UpdateInfo(nullptr);
    }
    if (face && face->text_Timer) face->text_Timer->SetText(TimeTools::GetTimeWithFreeFormat(left));
}

void ElementShopItemIap::OnTick() {
    curTime += engine::Time::deltaTime();
    if (curTime < 1) return;
    curTime -= 1;
    if (exObj_ShopCommonBtn5 && Shown(exObj_ShopCommonBtn5->recTrans_State3)) UpdateTimer();
}

void ElementShopItemIap::OnBtnClicked() {
    Log::Info("ElementShopItemIap OnBtnClicked ", LogColor::green);
    ExObjShopCommonBtn5* face = exObj_ShopCommonBtn5.get();
    if (!face || !product) return;
    if (Shown(face->recTrans_State1)) {
        // A click before the store price has arrived does nothing.
        if (product->IsPriceReady() && m_onBtnClickedCallBack) m_onBtnClickedCallBack(product);
    } else if (Shown(face->recTrans_State2)) {
        ExComHitMessage::Hit(SoldOutText);
    } else if (Shown(face->recTrans_State3)) {
        ExComHitMessage::Hit(CoolingText);
    }
}

void ElementShopItemIap::Dispose() {
    // Also runs from the destructor, so it must bear a second call: ticking_ is false by then and
    // the handler is not removed twice. Asking HasInstance first avoids calling Instance on a
    // driver already gone.
    if (ticking_ && GameDriver::HasInstance()) {
        Log::Info("ElementShopItemIap Dispose ", LogColor::green);
        GameDriver::Instance()->UpdateEventHandler.Remove(tickKey_);
    }
    ticking_ = false;
    if (button_BG) button_BG->onClick().RemoveAllListeners();
    bonusTurns.Stop();
}
