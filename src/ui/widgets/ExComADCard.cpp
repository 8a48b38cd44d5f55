/*
 * Shows the ad-free card's badge and buy button and handles the payment's answer.
 */
#include "ui/widgets/ExComADCard.h"

#include "config/MonthlyCardConfig.h"
#include "ui/widgets/ExComBuyBtn.h"

void ExComADCard::RefreshSalesState() {
    ExComParts::Show(recTrans_Value, cardConfig->ShowDouble > 0);
    const bool canBuy = MonthlyCardManager::Instance().IsCanBuy(cardID);
    if (exCom_BuyBtn) ExComParts::Show(exCom_BuyBtn->recTrans, canBuy);
    if (canBuy) ArmBuyButton();
}

void ExComADCard::OnPurchaseResult(bool success, ProductPtr reported) {
    if (success) {
        GrantPurchase();
        OnRefreshMonthlyCard();
        return;
    }
    // No new payment, but an ad-free order was reported: redraw without calling GrantPurchase.
    if (reported && reported->IsAdFree()) OnRefreshMonthlyCard();
}
