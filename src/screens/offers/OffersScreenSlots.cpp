#include "screens/offers/OffersScreenSlots.h"

#include "screens/offers/UIMonthlyCardPopup.h"
#include "screens/offers/UIPassRewards.h"
#include "screens/offers/UIPiggyBank.h"
#include "ui/UIClassRegistry.h"

void OffersScreenSlots::Regist() {
    UIClassRegistry::Add<UIMonthlyCardPopup>("", "UIMonthlyCardPopup");
    UIClassRegistry::Add<UIPassRewards>("", "UIPassRewards");
    UIClassRegistry::Add<UIPiggyBank>("", "UIPiggyBank");
}
