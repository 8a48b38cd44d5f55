/*
 * Draws one evolution product and keeps its countdowns running. UpdateInfo takes the product and
 * shows one of three state parts, and OnClick later goes by the visible part instead of asking the
 * product again. A frame handler, added in OnInit and removed by StopTick, refreshes the timers
 * about once a second, and a finished cooldown leads back into UpdateInfo.
 */
#include "screens/shop/ElementShopItemEvolution.h"

#include <algorithm>

#include "data/shop/ShopNewManager.h"
#include "engine/core/Time.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"

void ElementShopItemEvolution::OnInit() {
    ElementShopGoods::OnInit();
    // The flag keeps a repeated OnInit from adding a second handler, which the single tickKey_
    // could not remove.
    if (!ticking_) {
        tickKey_ = GameDriver::Instance()->UpdateEventHandler.Add([this] { OnTick(); });
        ticking_ = true;
    }
}

void ElementShopItemEvolution::UpdateInfo(MsgArgs* args) {
    LogLine("UpdateInfo");
    TakeProduct(args, NuvoFramework::Persistent::ShopNewManager::Instance().EvolutionProductList());
    if (!product) return;
    ExObjShopCommonBtn6* face = DrawGoods(DiscountText(product->GemPrice(), product->GemPricePre()));
    if (!face) return;
    const bool limit = product->IsReachLimit();
    // The limit wins over the cooldown, so a product with both shows as sold out.
    const bool cooling = !limit && product->IsInPurchaseCd();
    ExComParts::Show(face->text_RefreshTimer, product->IsHeroSharp());
    ExComParts::Show(face->recTrans_State1, !limit && !cooling);
    ExComParts::Show(face->recTrans_State2, limit);
    ExComParts::Show(face->recTrans_State3, cooling);
    if (!limit && !cooling) DrawPrice(*face);
    UpdateTimers();
}

void ElementShopItemEvolution::UpdateTimers() {
    ExObjShopCommonBtn6* face = exObj_ShopCommonBtn6.get();
    if (!face || !product) return;
    const std::int64_t now = TimeTools::GetTimeStamp();
    if (Shown(face->recTrans_State3)) {
        const ShopPurchaseRecord* record = product->purchaseRecord();
        // An end stamp of 1090 leaves 90 at 1000; at 1090 nothing is left, and the redraw lets the
        // face leave the cooling state. A missing record counts as ended.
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
    // Keeping the remainder, such as 0.02 of 1.02, stops the ticks from drifting.
    curTime -= 1;
    UpdateTimers();
}

void ElementShopItemEvolution::OnClick() {
    ExObjShopCommonBtn6* face = exObj_ShopCommonBtn6.get();
    if (!face || !product) return;
    if (Shown(face->recTrans_State1)) {
        LogLine("OnBtn1Clicked ");
        if (m_onBtnClickedCallBack) m_onBtnClickedCallBack(product);
    } else if (Shown(face->recTrans_State2)) {
        LogLine("OnBtn2Clicked ");
        ExComHitMessage::Hit(SoldOutText);
    } else {
        LogLine("OnBtn3Clicked ");
        ExComHitMessage::Hit(CoolingText);
    }
}

void ElementShopItemEvolution::StopTick() {
    // The handler captures this, so it must go before the object does. Dispose and the destructor
    // both come here, and the flag makes the second call do nothing.
    if (ticking_ && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(tickKey_);
    ticking_ = false;
}

void ElementShopItemEvolution::Dispose() {
    StopTick();
    ElementShopGoods::Dispose();
}
