#include "screens/activities/ActivitiesScreenSlots.h"

#include "screens/activities/UICombinationActivityBattlePassPopExtraRewardClaim.h"
#include "screens/activities/UICombinationActivityBattlePassPopPurchaseLv.h"
#include "screens/activities/UICombinationActivityBattlePassPopRewardPreview.h"
#include "screens/activities/UICombinationActivityPurchasePackagePopUP.h"
#include "screens/activities/UICombinationActivityTaskExtraReward.h"
#include "screens/activities/UICombinationActivityTrialFail.h"
#include "screens/activities/UICombinationActivityTrialWin.h"
#include "ui/UIClassRegistry.h"

void ActivitiesScreenSlots::Regist() {
    UIClassRegistry::Add<UICombinationActivityBattlePassPopPurchaseLv>("", "UICombinationActivityBattlePassPopPurchaseLv");
    UIClassRegistry::Add<UICombinationActivityBattlePassPopRewardPreview>("",
                                                                          "UICombinationActivityBattlePassPopRewardPreview");
    UIClassRegistry::Add<UICombinationActivityBattlePassPopExtraRewardClaim>(
        "", "UICombinationActivityBattlePassPopExtraRewardClaim");
    UIClassRegistry::Add<UICombinationActivityTaskExtraReward>("", "UICombinationActivityTaskExtraReward");
    UIClassRegistry::Add<UICombinationActivityPurchasePackagePopUP>("", "UICombinationActivityPurchasePackagePopUP");
    UIClassRegistry::Add<UICombinationActivityTrialWin>("", "UICombinationActivityTrialWin");
    UIClassRegistry::Add<UICombinationActivityTrialFail>("", "UICombinationActivityTrialFail");
}
