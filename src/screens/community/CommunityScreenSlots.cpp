/*
 * Connects the community screens to the general UI code at start-up. Regist first adds each screen
 * class to UIClassRegistry under its name as text, then fills the function slots of
 * CommunitySceneSlots with calls to SceneCommunityMrg. Code that knows just the slots can thus
 * install, show or close the community, or move to a building, without including this folder's
 * headers. Regist has to run before anything relies on those names or slots.
 */
#include "screens/community/CommunityScreenSlots.h"

#include "screens/community/BuildShopScreens.h"
#include "screens/community/UIBuild_Bank.h"
#include "screens/community/UIBuild_BankRankUp.h"
#include "screens/community/UIBuild_Turntable.h"
#include "screens/community/UIBuild_TurntableRankUp.h"
#include "screens/community/UIBuild_Woodshed.h"
#include "screens/community/UIBuild_WoodshedRankUp.h"
#include "screens/community/UIWoodshedAddSpeed.h"
#include "screens/community/UIBuild_GooseRoc.h"
#include "screens/community/UIBuild_HospitalRankUp.h"
#include "screens/community/UIBuild_RecyclingRankUp.h"
#include "screens/community/UIBuild_WishTreeRankUp.h"
#include "screens/community/UIBuild_GooseRocDanOpen.h"
#include "screens/community/UIBuild_GooseRocOtherDan.h"
#include "screens/community/UIBuild_GooseRocRankUp.h"
#include "screens/community/UIBuild_GooseRocRewardOpen.h"
#include "screens/community/UIBuild_TempleFair.h"
#include "screens/community/UICommInfo.h"
#include "screens/community/UICommLevelup.h"
#include "screens/community/UIBuild_Trap.h"
#include "screens/community/UIBuild_TrapRankUp.h"
#include "screens/community/SceneCommunityMrg.h"
#include "screens/community/UIHoseLevelup.h"
#include "screens/community/UIHoseLevelup2nd.h"
#include "screens/community/UIHouseParts.h"
#include "screens/community/UITrapLevelUnlock.h"
#include "screens/community/UINewFriendActive.h"
#include "screens/community/UIUnlockSpaceBuild.h"
#include "screens/community/UIWarBuffBattle.h"
#include "ui/core/CommunitySceneSlots.h"
#include "ui/core/UIClassRegistry.h"

// Adding a screen takes both its include above and a line here. The template argument and the text
// are separate, so the compiler won't notice when a renamed class and its text drift apart.
void CommunityScreenSlots::Regist() {
    UIClassRegistry::Add<UIBuild_Bank>("", "UIBuild_Bank");
    UIClassRegistry::Add<UIBuild_BankRankUp>("", "UIBuild_BankRankUp");
    UIClassRegistry::Add<UIBuild_Turntable>("", "UIBuild_Turntable");
    UIClassRegistry::Add<UIBuild_TurntableRankUp>("", "UIBuild_TurntableRankUp");
    UIClassRegistry::Add<UIBuild_Woodshed>("", "UIBuild_Woodshed");
    UIClassRegistry::Add<UIBuild_WoodshedRankUp>("", "UIBuild_WoodshedRankUp");
    UIClassRegistry::Add<UIWoodshedAddSpeed>("", "UIWoodshedAddSpeed");
    UIClassRegistry::Add<UIBuild_GooseRoc>("", "UIBuild_GooseRoc");
    UIClassRegistry::Add<UIBuild_GooseRocDanOpen>("", "UIBuild_GooseRocDanOpen");
    UIClassRegistry::Add<UIBuild_GooseRocRewardOpen>("", "UIBuild_GooseRocRewardOpen");
    UIClassRegistry::Add<UIBuild_GooseRocOtherDan>("", "UIBuild_GooseRocOtherDan");
    UIClassRegistry::Add<UIBuild_GooseRocRankUp>("", "UIBuild_GooseRocRankUp");
    UIClassRegistry::Add<UIHoseLevelup>("", "UIHoseLevelup");
    UIClassRegistry::Add<UIHoseLevelup2nd>("", "UIHoseLevelup2nd");
    UIClassRegistry::Add<UIHouseParts>("", "UIHouseParts");
    UIClassRegistry::Add<UIBuild_Trap>("", "UIBuild_Trap");
    UIClassRegistry::Add<UIBuild_TrapRankUp>("", "UIBuild_TrapRankUp");
    UIClassRegistry::Add<UITrapLevelUnlock>("", "UITrapLevelUnlock");
    UIClassRegistry::Add<UIWarBuffBattle>("", "UIWarBuffBattle");
    // No header above bears the name of this class, nor of UIBuild_Recycling or UIBuild_WishTree;
    // their declarations arrive through headers named otherwise, so take care when trimming the
    // includes.
    UIClassRegistry::Add<UIBuild_Hospital>("", "UIBuild_Hospital");
    UIClassRegistry::Add<UIBuild_HospitalRankUp>("", "UIBuild_HospitalRankUp");
    UIClassRegistry::Add<UIBuild_Recycling>("", "UIBuild_Recycling");
    UIClassRegistry::Add<UIBuild_RecyclingRankUp>("", "UIBuild_RecyclingRankUp");
    UIClassRegistry::Add<UIBuild_WishTree>("", "UIBuild_WishTree");
    UIClassRegistry::Add<UIBuild_WishTreeRankUp>("", "UIBuild_WishTreeRankUp");
    UIClassRegistry::Add<UIUnlockSpaceBuild>("", "UIUnlockSpaceBuild");
    UIClassRegistry::Add<UINewFriendActive>("", "UINewFriendActive");
    UIClassRegistry::Add<UIBuild_TempleFair>("", "UIBuild_TempleFair");
    UIClassRegistry::Add<UICommInfo>("", "UICommInfo");
    UIClassRegistry::Add<UICommLevelup>("", "UICommLevelup");
    // Each slot accessor returns something assignable, and the lambda is stored, not run.
    // SceneCommunityMrg::Instance() is therefore first reached from here when a slot is called,
    // not during Regist.
    CommunitySceneSlots::Install() = [] { SceneCommunityMrg::Instance().Install(); };
    CommunitySceneSlots::ShowCommunity() = [] { SceneCommunityMrg::Instance().ShowCommunity(); };
    CommunitySceneSlots::CloseCommunity() = [] { SceneCommunityMrg::Instance().CloseCommunity(); };
    // The callback is taken by value and moved on, so the slot keeps no copy of it after the call.
    CommunitySceneSlots::MoveToBuild() = [](int building, std::function<void()> arrived) {
        SceneCommunityMrg::Instance().MoveToBuild(building, std::move(arrived));
    };
}
