/*
 * Ties each screen class of the settings group to the name under which the screen manager looks it
 * up.
 */
#include "screens/settings/SettingsScreenSlots.h"

#include "screens/settings/ShellScreens.h"
#include "screens/settings/UINewRedemptionCode.h"
#include "screens/settings/UIRedemptionCode.h"
#include "screens/settings/UIScore.h"
#include "screens/settings/UISet.h"
#include "screens/settings/UIStageTreasureChest.h"
#include "ui/core/UIClassRegistry.h"

// The test fixture runs this first and then adds its own class under "UIScore" to stand in for the
// real one, so a later entry for a name wins. UIDaoshiSkillUI is left out because it has no
// template.
void SettingsScreenSlots::Regist() {
    UIClassRegistry::Add<UISet>("", "UISet");
    UIClassRegistry::Add<UINewRedemptionCode>("", "UINewRedemptionCode");
    UIClassRegistry::Add<UIRedemptionCode>("", "UIRedemptionCode");
    UIClassRegistry::Add<UIScore>("", "UIScore");
    UIClassRegistry::Add<UIStageTreasureChest>("", "UIStageTreasureChest");
    UIClassRegistry::Add<UIMoneyPack>("", "UIMoneyPack");
    UIClassRegistry::Add<UIMoppingPopup>("", "UIMoppingPopup");
    UIClassRegistry::Add<UIFake_Denglu>("", "UIFake_Denglu");
    UIClassRegistry::Add<UIFake_House>("", "UIFake_House");
    UIClassRegistry::Add<UIFake_Huiyi>("", "UIFake_Huiyi");
    UIClassRegistry::Add<UISceneLiveBroadcast>("", "UISceneLiveBroadcast");
}
