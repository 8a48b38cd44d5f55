/*
 * Makes the offer screens known to UIClassRegistry, one Add call per class, under the class name.
 * A new offer screen needs an include and a line of its own here. The compiler doesn't compare the
 * template argument with the string, so a mismatch between them would go unnoticed until the
 * screen is opened by name. The test fixture calls Regist as well, before its tests open any
 * screen.
 */
#include "screens/offers/OffersScreenSlots.h"

#include "screens/offers/UIAdsCharacter.h"
#include "screens/offers/UIAdsWood.h"
#include "screens/offers/UIBuyAds.h"
#include "screens/offers/UIBuyPhy.h"
#include "screens/offers/UIBuyPopup.h"
#include "screens/offers/UIChapterGrowPack.h"
#include "screens/offers/UIGrowPack.h"
#include "screens/offers/UILogonPack.h"
#include "screens/offers/UIMonthlyCardPopup.h"
#include "screens/offers/UINoAD.h"
#include "screens/offers/UIPassRewards.h"
#include "screens/offers/UIPiggyBank.h"
#include "screens/offers/UIResourceGrowPack.h"
#include "ui/core/UIClassRegistry.h"

void OffersScreenSlots::Regist() {
    UIClassRegistry::Add<UIMonthlyCardPopup>("", "UIMonthlyCardPopup");
    UIClassRegistry::Add<UIPassRewards>("", "UIPassRewards");
    UIClassRegistry::Add<UIPiggyBank>("", "UIPiggyBank");
    UIClassRegistry::Add<UIGrowPack>("", "UIGrowPack");
    UIClassRegistry::Add<UIResourceGrowPack>("", "UIResourceGrowPack");
    UIClassRegistry::Add<UIChapterGrowPack>("", "UIChapterGrowPack");
    UIClassRegistry::Add<UILogonPack>("", "UILogonPack");
    UIClassRegistry::Add<UIBuyPhy>("", "UIBuyPhy");
    // This class has no include of its own name above; its declaration comes in through another
    // header.
    UIClassRegistry::Add<UIBuySweeps>("", "UIBuySweeps");
    UIClassRegistry::Add<UINoAD>("", "UINoAD");
    UIClassRegistry::Add<UIBuyPopup>("", "UIBuyPopup");
    UIClassRegistry::Add<UIAdsWood>("", "UIAdsWood");
    UIClassRegistry::Add<UIBuyAds>("", "UIBuyAds");
    UIClassRegistry::Add<UIAdsCharacter>("", "UIAdsCharacter");
}
