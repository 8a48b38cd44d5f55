/*
 * Switches the pop-up's sales card between buyable, waiting and claimed, and closes the pop-up
 * once a card purchase is answered.
 */
#include "screens/offers/ExComMonthlyCardPop.h"

#include "framework/TimeTools.h"
#include "screens/offers/UIMonthlyCardPopup.h"

ExComMonthlyCardPop::ExComMonthlyCardPop(engine::UiRect* root) : ExComMonthlyCard(root) {
    image_Red = ExComParts::ChildRect(root, "Image_Red");
}

void ExComMonthlyCardPop::RefreshSalesState() {
    if (MonthlyCardManager::Instance().IsCanBuy(cardID)) {
        ExComParts::Show(image_Red, false);
        SetSalesState(Buyable);
        ArmBuyButton();
        return;
    }
    // A card without data counts as claimed. The comparison is strict: with a next claim at 100,
    // time 100 is still claimed and 101 is waiting.
    const bool waiting = cardData && cardData->NextClaimTimeStamp < TimeTools::GetTimeStamp();
    SetSalesState(waiting ? Waiting : Claimed);
    ExComParts::Show(image_Red, waiting);
}

// A failed card purchase closes the pop-up too; a failure with no product or another kind of
// product leaves it open.
void ExComMonthlyCardPop::OnPurchaseResult(bool success, ProductPtr reported) {
    if (success) GrantPurchase();
    else if (!reported || !(reported->IsMonthlyCard() || reported->IsSupremeMonthlyCard() || reported->IsLifeTimeCard()))
        return;
    UIMonthlyCardPopup::ExitIfLoaded();
}
