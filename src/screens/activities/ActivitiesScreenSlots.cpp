/*
 * Enters the activity screens in `UIClassRegistry`, one `Add` call per class. The template
 * argument supplies the C++ type and the second string its spelled-out name; the two are the same
 * word in each call. The function keeps no state and returns nothing, so its whole effect lies in
 * the registry. The headers included here have to bring in every class it names.
 */
#include "screens/activities/ActivitiesScreenSlots.h"

#include "screens/activities/UICombinationActivityBattlePassPopExtraRewardClaim.h"
#include "screens/activities/UICombinationActivityBattlePassPopPurchaseLv.h"
#include "screens/activities/UICombinationActivityBattlePassPopRewardPreview.h"
#include "screens/activities/UICombinationActivityMain.h"
#include "screens/activities/UICombinationActivityPop.h"
#include "screens/activities/UICombinationActivityPurchasePackagePopUP.h"
#include "screens/activities/UICombinationActivityTaskExtraReward.h"
#include "screens/activities/UICombinationActivityTrialFail.h"
#include "screens/activities/UICombinationActivityTrialWin.h"
#include "ui/core/UIClassRegistry.h"

void ActivitiesScreenSlots::Regist() {
    // The compiler checks the template argument but not the string, so a renamed class needs its
    // text changed by hand as well.
    UIClassRegistry::Add<UICombinationActivityBattlePassPopPurchaseLv>("", "UICombinationActivityBattlePassPopPurchaseLv");
    UIClassRegistry::Add<UICombinationActivityBattlePassPopRewardPreview>("",
                                                                          "UICombinationActivityBattlePassPopRewardPreview");
    UIClassRegistry::Add<UICombinationActivityBattlePassPopExtraRewardClaim>(
        "", "UICombinationActivityBattlePassPopExtraRewardClaim");
    UIClassRegistry::Add<UICombinationActivityTaskExtraReward>("", "UICombinationActivityTaskExtraReward");
    UIClassRegistry::Add<UICombinationActivityPurchasePackagePopUP>("", "UICombinationActivityPurchasePackagePopUP");
    UIClassRegistry::Add<UICombinationActivityTrialWin>("", "UICombinationActivityTrialWin");
    UIClassRegistry::Add<UICombinationActivityTrialFail>("", "UICombinationActivityTrialFail");
    // The classes from here on have no include of their own name; their declarations arrive
    // through the headers listed above, so dropping an include that looks unused can break these
    // lines.
    UIClassRegistry::Add<UICombinationActivityNormal>("", "UICombinationActivityNormal");
    UIClassRegistry::Add<UICombinationActivityNormalByDay>("", "UICombinationActivityNormalByDay");
    UIClassRegistry::Add<UICombinationActivityWheelSlot>("", "UICombinationActivityWheelSlot");
    UIClassRegistry::Add<UICombinationActivityFruitSlot>("", "UICombinationActivityFruitSlot");
    UIClassRegistry::Add<UICombinationActivityPopAXing>("", "UICombinationActivityPopAXing");
    UIClassRegistry::Add<UICombinationActivityPopBNZ>("", "UICombinationActivityPopBNZ");
    UIClassRegistry::Add<UICombinationActivityPopBZP>("", "UICombinationActivityPopBZP");
    UIClassRegistry::Add<UICombinationActivityPopMaLiang>("", "UICombinationActivityPopMaLiang");
    UIClassRegistry::Add<UICombinationActivityPopT800>("", "UICombinationActivityPopT800");
    UIClassRegistry::Add<UICombinationActivityPopTZGZ>("", "UICombinationActivityPopTZGZ");
    UIClassRegistry::Add<UICombinationActivityTipsPop>("", "UICombinationActivityTipsPop");
}
