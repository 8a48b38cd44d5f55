/*
 * Presses real buttons on the home page and the level choice and checks that the settings, chest
 * and sweep screens open, and that the settings and sweep screens close again. The fixture loads
 * the managers' data and registers the screens; each test then sets up its own records, shows a
 * starting screen and alternates a press with 0.3 s of play. Results are read through UIManager by
 * screen path, and the console must stay free of "cannot open".
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/StageTreasureChestTaskConfig.h"
#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/offers/AdFreeManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "resources/SpawnManager.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/ElementLevelSelectItem.h"
#include "screens/battle/UIChooseLevel.h"
#include "screens/menu/MenuButtonsTest.h"
#include "screens/menu/UIMainMenu.h"
#include "screens/settings/SettingsScreenSlots.h"
#include "screens/settings/ShellScreens.h"
#include "screens/settings/UISet.h"
#include "screens/settings/UIStageTreasureChest.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UiScreenSlots.h"

namespace {

/// The home page and the level choice with the settings group registered as start-up
/// does: their buttons open the settings, chest and sweep screens for real.
class SettingsScreensOpenTest : public MenuButtonsTest {
protected:
    void SetUp() override {
        MenuButtonsTest::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        // The casts give the braced list one element type, which the loop needs to call
        // SwitchToCloudData on managers of different classes.
        for (auto* m : {static_cast<IFuncDataManager*>(&AccountManager::Instance()),
                        static_cast<IFuncDataManager*>(&AdFreeManager::Instance()),
                        static_cast<IFuncDataManager*>(&ItemManager::Instance()),
                        static_cast<IFuncDataManager*>(&CommunityManager::Instance()),
                        static_cast<IFuncDataManager*>(&StageTreasureChestTaskManager::Instance())})
            m->SwitchToCloudData();
        SettingsScreenSlots::Regist();
        BattleScreenSlots::Regist();
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementLevelSelectItem::AssetsName, "UI", 0);
        InstallScreens();
    }
    // Uninstalling here instead of in the test bodies also covers a body that a failed ASSERT
    // leaves early, since gtest still runs TearDown then.
    void TearDown() override {
        StageTreasureChestTaskManager::Instance().Uninstall();
        MainLevelManager::Instance().Uninstall();
        MenuButtonsTest::TearDown();
    }
    // False both for a path UIManager has no screen for and for a screen that exists but is
    // hidden, so a closed screen may be kept or dropped.
    static bool ShowingNow(const char* path) {
        const auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }
    // Activates the button's own object first, so the press does not depend on whether the screen
    // had that button switched on. A failed ASSERT leaves only this function; the calling test
    // runs on.
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->gameObject()->SetActive(true);
        ASSERT_TRUE(button->Press());
    }
};

TEST_F(SettingsScreensOpenTest, TheHomePagesSettingsAndChestButtonsOpenTheirScreens) {
    // The data row comes after three heading rows and gives ID 1 a Target of 20. With the 5 set
    // for task 1 below, the chest screen has to read "5/20".
    StageTreasureChestTaskConfig::SetString(
        "ID,Type,DropID,DropIDNum,Target\nint,int,int,int,int\na,b,c,d,e\n1,2,50001,1,20\n");
    StageTreasureChestTaskManager::Instance().curTask.emplace(1, 5);
    auto* menu = dynamic_cast<UIMainMenu*>(UIManager::Instance().Show(UIMainMenu::Path));
    Play(0.3);
    ASSERT_TRUE(menu);

    Press(menu->button_Set);
    Play(0.3);
    auto* set = dynamic_cast<UISet*>(UIManager::Instance().GetUIByName(UISet::Path));
    ASSERT_TRUE(set && set->IsShowing());
    EXPECT_FALSE(set->isExit);
    Press(set->button_Return);
    Play(0.3);
    EXPECT_FALSE(ShowingNow(UISet::Path));

    Press(menu->button_ChestRewardBG);
    Play(0.3);
    auto* chest = dynamic_cast<UIStageTreasureChest*>(UIManager::Instance().GetUIByName(UIStageTreasureChest::Path));
    ASSERT_TRUE(chest && chest->IsShowing());
    EXPECT_EQ(chest->text_ProgressDetail->text(), "5/20");
    EXPECT_FALSE(Logged("cannot open"));
}

TEST_F(SettingsScreensOpenTest, TheLevelChoicesSweepButtonOpensThePopUpAndItsReturnClosesIt) {
    MainLevelManager& levels = MainLevelManager::Instance();
    levels.SwitchToCloudData();
    // Set between the switch to the loaded record and Install, so that Install already finds this
    // stage in the data.
    levels.LocalData()->currentStage = 100002;
    levels.Install();
    auto* choose = dynamic_cast<UIChooseLevel*>(UIManager::Instance().Show(UIChooseLevel::Path));
    ASSERT_TRUE(choose);
    // The ID is read from the shown screen, so the unlock can only follow Show; it has to come
    // before the press on the sweep button.
    OpenFuncManager::Instance().UnlockFuncID(choose->moppingFuncID);
    Play(0.3);
    Press(choose->button_MoppingUP);
    Play(0.3);
    ASSERT_TRUE(ShowingNow(UIMoppingPopup::Path));
    auto* popup = UIManager::Instance().GetUIByName(UIMoppingPopup::Path);
    Press(ExComParts::Child<engine::Button>(dynamic_cast<UIMoppingPopup*>(popup)->RootAniTrans(), "Button_Return"));
    Play(0.3);
    EXPECT_FALSE(ShowingNow(UIMoppingPopup::Path));
    EXPECT_FALSE(Logged("cannot open"));
}

}  // namespace
