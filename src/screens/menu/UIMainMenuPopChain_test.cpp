/*
 * Checks the chain of pop-ups the home page runs through as it shows. The tests set up state, show
 * the page with ShowHome, then read the screens recorded in ArgsProbeScreen::shown, the logged
 * lines, or isFirstCheck, which turns false once the chain has run to its end. The activity pop-up
 * holds the chain until the end action passed to it is called, so a test calls that action itself.
 * Closing and showing again tells what happens once per page from what happens at every show.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "config/CombinationActivityConfig.h"
#include "config/IapConfig.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/ResPath.h"
#include "data/offers/GrowPackManager.h"
#include "data/offers/PiggyBankManager.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/menu/MenuButtonsTest.h"
#include "screens/menu/UIMainMenu.h"

namespace {

constexpr const char* EntryPop = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPopAXing";

class UIMainMenuChainTest : public MenuButtonsTest {
protected:
    std::vector<std::string> ProbePaths() const override {
        auto paths = MenuButtonsTest::ProbePaths();
        for (const char* p : {EntryPop, ResPath::UI::UIPIGGYBANK, ResPath::UI::UIGROWPACK, ResPath::UI::UIRESOURCEGROWPACK})
            paths.push_back(p);
        return paths;
    }
    std::vector<std::string> RealScreens() const override { return {ResPath::UI::UICLICKMASK}; }
    void SetUp() override {
        MenuButtonsTest::SetUp();
        // Past the first-visit tutorial, which would end the chain at its third check.
        GuideManager::Instance().SwitchToCloudData();
        GuideManager::Instance().Install();
        GuideManager::Instance().LocalData()->SaveTutorialID = {1001, 1002, 1213, 1299};
        CommonData::Instance = std::make_shared<CommonData>();
    }
    // A screen that was never created and one that is hidden both count as not showing.
    static bool ShowingNow(const std::string& path) {
        const auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }
    static const NuvoFramework::UI::Base::ShowArgs* LastArgs(const std::string& path) {
        for (auto it = ArgsProbeScreen::shown.rbegin(); it != ArgsProbeScreen::shown.rend(); ++it)
            if (it->first == path) return &it->second;
        return nullptr;
    }
    void Reshow() {
        UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
        ArgsProbeScreen::shown.clear();
        ShowHome();
    }
    std::deque<IapConfig> rows;
    // Null when the screen is not a UIMainMenu, so a caller that uses the pointer asserts it
    // first.
    UIMainMenu* ShowHome() {
        auto* menu = dynamic_cast<UIMainMenu*>(UIManager::Instance().Show(UIMainMenu::Path));
        engine::Loop::Step(0.05);
        return menu;
    }
    static int TimesShown(const std::string& path) {
        int n = 0;
        for (const auto& [p, args] : ArgsProbeScreen::shown) n += p == path;
        return n;
    }
    // Searches from the newest show back. The pointer form of any_cast gives null unless argument
    // 1 has exactly the expected function type, so a show without one is passed over. With none
    // found the result is an empty function, which the caller must test before calling.
    static std::function<void()> EndActionOfLast(const std::string& path) {
        for (auto it = ArgsProbeScreen::shown.rbegin(); it != ArgsProbeScreen::shown.rend(); ++it)
            if (it->first == path && it->second.size() > 1)
                if (const auto* end = std::any_cast<std::function<void()>>(&it->second[1])) return *end;
        return nullptr;
    }
};

TEST_F(UIMainMenuChainTest, TheLastActiveActivityPopsUpOnceAndItsEndActionGoesOnToTheLastCheck) {
    MainLevelManager::Instance().LocalData()->currentStage = 100106;
    SetActivities({Activity(1, 7200), Activity(2, 3600)});

    UIMainMenu* menu = ShowHome();
    ASSERT_TRUE(menu);
    ASSERT_EQ(TimesShown(EntryPop), 1);
    const auto& args = ArgsProbeScreen::shown.back().second;
    ASSERT_FALSE(args.empty());
    const auto* shownActivity = std::any_cast<std::shared_ptr<ZarnetCombinationActivity>>(&args[0]);
    ASSERT_TRUE(shownActivity);
    const auto& list = ZarnetActivityManager::Instance().CombinationActivityList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*shownActivity, list.back()) << "the later of the two in list order";
    EXPECT_TRUE(menu->isFirstCheck) << "the chain waits on the pop-up";

    const auto end = EndActionOfLast(EntryPop);
    ASSERT_TRUE(end);
    // Stands for the player leaving the pop-up. No step is played before the flag is read, so the
    // rest of the chain must run inside this call.
    end();
    EXPECT_FALSE(menu->isFirstCheck) << "the chain reached its last check";

    // The record is not cleared here, so a count still at 1 means the second show added none.
    UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
    ShowHome();
    EXPECT_EQ(TimesShown(EntryPop), 1) << "not again while this home page lives";
}

TEST_F(UIMainMenuChainTest, AnActivityWithoutARowIsPassedOverAndTheBonusTasksOpenFromTheSecondChainOnlyOnce) {
    constexpr const char* BonusPath = "Prefabs/UI/BonusTask/Canvas_BonusTask";
    // Opened before the first show, so a missing bonus screen there comes from the chain and not
    // from a locked feature.
    Open(UIMainMenu::bonusTaskFuncID);
    MainLevelManager::Instance().LocalData()->currentStage = 100106;
    auto orphan = Activity(1, 7200);
    orphan->ConfigId = 999;
    SetActivities({orphan});
    auto bonusShowing = [&] {
        const auto* bonus = UIManager::Instance().GetUIByName(BonusPath);
        return bonus && bonus->IsShowing();
    };

    UIMainMenu* menu = ShowHome();
    ASSERT_TRUE(menu);
    EXPECT_EQ(TimesShown(EntryPop), 0);
    EXPECT_FALSE(menu->isFirstCheck) << "the chain went on past the activity to its end";
    EXPECT_FALSE(bonusShowing()) << "never on the first chain";

    UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
    ShowHome();
    EXPECT_TRUE(bonusShowing());
    // Otherwise the bonus screen from the second show would still be up, and the last check could
    // not tell it from a new one.
    UIManager::Instance().Close(BonusPath, false, false, true);
    UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
    ShowHome();
    EXPECT_FALSE(bonusShowing()) << "once per home page";
}

TEST_F(UIMainMenuChainTest, AnEntryPopUpPathThatNoScreenOwnsIsRefusedWithALineAndTheChainGoesOn) {
    MainLevelManager::Instance().LocalData()->currentStage = 100106;
    SetActivities({Activity(1, 7200)});
    const char* dev = "Prefabs/UI/Debug/Canvas_DebugPanel";
    // Registering gives this path a screen, so it is refused for being a developer screen, while
    // the other path fails because nothing can be opened there. The two log different lines.
    UIManager::Instance().RegistDeveloperScreen(dev);
    auto* row = CombinationActivityConfig::GetConfigByID(1);
    ASSERT_TRUE(row);
    struct Case {
        std::string path;
        std::string line;
    } cases[] = {
        {"../../LocalData/AccountLocalData.bin", "UIMainMenu: cannot open ../../LocalData/AccountLocalData.bin"},
        {dev, std::string("UIMainMenu: ") + dev + " is not a screen a row may open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        row->EntryPop = c.path;
        UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
        // The page object outlives its closing and keeps the flag, so without the reset the second
        // path would never be tried. The cast gives null while no page has been made.
        if (auto* shown = dynamic_cast<UIMainMenu*>(UIManager::Instance().GetUIByName(UIMainMenu::Path)))
            shown->isCheckCombinationActivity = false;  // as a new home page object would be
        UIMainMenu* menu = ShowHome();
        ASSERT_TRUE(menu);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_FALSE(menu->isFirstCheck) << "the chain ran on to its end";
        EXPECT_FALSE(ShowingNow(c.path));
    }
}

TEST_F(UIMainMenuChainTest, ShowingAgainAndClosingLeaveOneListenerPerEvent) {
    auto& chests = StageTreasureChestTaskManager::Instance().OnTaskDataChanged;
    const std::size_t before = chests.Count();
    ShowHome();
    // A second show with no close in between must not register again.
    ShowHome();
    EXPECT_EQ(chests.Count(), before + 1);
    UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
    EXPECT_EQ(chests.Count(), before);
    ShowHome();
    EXPECT_EQ(chests.Count(), before + 1);
}

TEST_F(UIMainMenuChainTest, ABuildingScreenLiftsTheCommunityCanvasAndLocksItsInfoButtonUntilItCloses) {
    UIMainMenu* menu = ShowHome();
    ASSERT_TRUE(menu && menu->communityCanvas && menu->button_CommunityInfo);
    EXPECT_FALSE(menu->IsCommunityBtnSortingTop());
    // The message carries a bool: true puts the canvas on top and stops the button's presses,
    // false undoes both. Opening comes first, so the second pass proves the way back.
    for (const bool open : {true, false}) {
        MsgArgs args(MsgArgs::Array{open});
        MsgManager::Instance().Broadcast(BattleMsg::OpenOrCloseBuildUI, &args);
        EXPECT_EQ(menu->IsCommunityBtnSortingTop(), open);
        EXPECT_EQ(menu->button_CommunityInfo->interactable(), !open);
    }
}

}  // namespace
