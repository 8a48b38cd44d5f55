/*
 * Opens the home page with one activity on offer and follows the two ways into its container, the
 * entry pop-up's button and the dock's button. SetUp registers the screens and fills the records
 * before SetActivities hands over the activity; a test then calls ShowHome and looks the screens
 * up by path. Tests and screens are expected to share one activity object, so an endTime changed
 * in a test reaches the dock when it is rebuilt.
 */
#include <gtest/gtest.h>

#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "engine/core/Loop.h"
#include "engine/ui/Button.h"
#include "screens/activities/ActivitiesScreenSlots.h"
#include "screens/activities/ActivityTestKit.h"
#include "screens/activities/UICombinationActivityMain.h"
#include "screens/activities/UICombinationActivityPop.h"
#include "screens/menu/MenuButtonsTest.h"
#include "screens/menu/UIMainMenu.h"

namespace {

/// The home page over the sample's activity 1 with the activity screens registered as
/// start-up does: the row names the fruit-slot container and the first entry pop-up.
class CombinationActivityEntryTest : public MenuButtonsTest {
protected:
    void SetUp() override {
        MenuButtonsTest::SetUp();
        ActivitiesScreenSlots::Regist();
        InstallScreens();
        GuideManager::Instance().SwitchToCloudData();
        GuideManager::Instance().Install();
        GuideManager::Instance().LocalData()->SaveTutorialID = {1001, 1002, 1213, 1299};
        CommonData::Instance = std::make_shared<CommonData>();
        ActivityTestKit::FreshRecords();
        activity = ActivityTestKit::SampleActivity(86400);
        SetActivities({activity});
    }
    void TearDown() override {
        activity.reset();
        TaskByPoolManager::Instance().Uninstall();
        MenuButtonsTest::TearDown();
    }
    // Null stands for a missing screen, one of another type and one that exists but is hidden, so
    // a single ASSERT_TRUE covers all three.
    template <class T>
    static T* Showing(const char* path) {
        auto* ui = dynamic_cast<T*>(UIManager::Instance().GetUIByName(path));
        return ui && ui->IsShowing() ? ui : nullptr;
    }
    UIMainMenu* ShowHome() {
        auto* menu = dynamic_cast<UIMainMenu*>(UIManager::Instance().Show(UIMainMenu::Path));
        // The first test looks for the entry pop-up straight after this call, so the opening chain
        // has to get that far within this 0.1.
        Play(0.1);
        return menu;
    }
    /// The dock's button of the activity, or null.
    static engine::Button* ActivityButton(UIMainMenu& menu) {
        std::vector<UIMainMenuDock::ExCom*> all;
        for (auto& [group, list] : menu.dock.m_groupContentListExComDic)
            for (auto& exCom : list) all.push_back(exCom.get());
        for (auto& [group, entry] : menu.dock.m_groupEntryExComDic) all.push_back(entry.get());
        // The first match wins, group contents before group entries. An inactive button is passed
        // over, so a dock that hides the button and one that removes it both give null.
        for (UIMainMenuDock::ExCom* exCom : all)
            if (engine::UiRect* root = exCom ? exCom->recTrans() : nullptr;
                root && root->gameObject()->IsActiveSelf() &&
                root->gameObject()->name().starts_with("ExCom_Button_CombinationActivity"))
                return root->gameObject()->GetComponent<engine::Button>();
        return nullptr;
    }

    std::shared_ptr<ZarnetCombinationActivity> activity;
};

TEST_F(CombinationActivityEntryTest, TheHomePagesChainShowsTheEntryPopUpWhoseGoToOpensTheContainer) {
    ASSERT_TRUE(ShowHome());
    auto* pop = Showing<UICombinationActivityPopAXing>(UICombinationActivityPopAXing::Path);
    ASSERT_TRUE(pop && pop->button_Goto);
    EXPECT_EQ(pop->activity, activity);
    pop->button_Goto->Press();
    Play(0.5);
    auto* container = Showing<UICombinationActivityFruitSlot>(UICombinationActivityFruitSlot::Path);
    ASSERT_TRUE(container);
    EXPECT_EQ(container->activity, activity);
    EXPECT_FALSE(pop->IsShowing());
}

TEST_F(CombinationActivityEntryTest, TheDocksActivityButtonOpensTheContainerAndClosingItRebuildsTheButtons) {
    UIMainMenu* menu = ShowHome();
    ASSERT_TRUE(menu);
    // The opening chain has shown the pop-up here too; it is closed so that the dock's button is
    // tried without it.
    UIManager::Instance().Close(UICombinationActivityPopAXing::Path, false, false, true);
    engine::Button* button = ActivityButton(*menu);
    ASSERT_TRUE(button);
    button->Press();
    Play(0.1);
    auto* container = Showing<UICombinationActivityFruitSlot>(UICombinationActivityFruitSlot::Path);
    ASSERT_TRUE(container);
    EXPECT_EQ(container->activity, activity);

    // Ended meanwhile: closing rebuilds the dock, which drops the button.
    activity->endTime = TimeTools::GetTimeStamp() - 1;
    container->OnClickClose();
    Play(0.5);
    EXPECT_FALSE(container->IsShowing());
    // Searched for again instead of reading `button`, whose object may be gone once the dock is
    // rebuilt.
    EXPECT_FALSE(ActivityButton(*menu));
}

}  // namespace
