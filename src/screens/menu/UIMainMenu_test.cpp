/*
 * Drives the home page through the real tab bar and checks which entry buttons appear under which
 * group, how an expanded activity row behaves on close, and what a freed page leaves behind. Data
 * is set up first, through opened feature ids, the current stage and a list of activities, and
 * then the bar is shown, which brings up the page. The checks read names and active flags straight
 * from the node tree, so they cover what was built and not what the page believes it built.
 */
#include "screens/menu/UIMainMenu.h"

#include <gtest/gtest.h>

#include "screens/menu/MenuButtonsTest.h"
#include "screens/menu/UIMainMenuBtns.h"
#include "ui/core/ActivityScreenEvents.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIModelBehavior.h"

namespace {

using Group = UIMainMenu::ButtonGroupType;

class UIMainMenuTest : public MenuButtonsTest {
protected:
    // Shows the tab bar and not the page itself: the page fetched by name afterwards is there
    // because the bar opened it. Returns null when the bar fails to show or the page is not
    // showing, hence the ASSERT in the tests that use it.
    UIMainMenu* OpenFromTheTabBar() {
        auto* bar = dynamic_cast<UIMainMenuBtns*>(UIManager::Instance().Show(UIMainMenuBtns::Path));
        if (!bar) return nullptr;
        engine::Loop::Step(0.05);  // the buttons of earlier rebuilds go at the frame's end
        auto* menu = dynamic_cast<UIMainMenu*>(UIManager::Instance().GetUIByName(UIMainMenu::Path));
        return menu && menu->IsShowing() ? menu : nullptr;
    }
    // Child names in sibling order, so comparing the list checks order as well as presence. A null
    // node gives an empty list.
    static std::vector<std::string> Names(engine::Transform* node) {
        std::vector<std::string> names;
        for (int i = 0; node && i < node->childCount(); ++i) names.push_back(node->GetChild(i)->gameObject()->name());
        return names;
    }
    static engine::Transform* Node(UIMainMenu& menu, Group g, const char* child) {
        return EngineHelper::FindTheChildNode(menu.dock.GroupToRootTrans[g].get(), child);
    }
    // Reads the group root's own flag; a hidden parent does not change the answer.
    static bool Visible(UIMainMenu& menu, Group g) { return menu.dock.GroupToRootTrans[g]->gameObject()->IsActiveSelf(); }
};

TEST_F(UIMainMenuTest, TheTabBarOpensTheHomePageWithEachItemReportedByItsRule) {
    Open(UIMainMenu::daliyTaskFuncID);
    Open(UIMainMenu::wantedFuncID);
    MainLevelManager::Instance().LocalData()->currentStage = 100106;  // past the sample activity's unlock
    // The activity given the larger value is passed first on purpose, so the order expected below
    // cannot come from insertion order.
    SetActivities({Activity(1, 7200), Activity(2, 3600)});

    UIMainMenu* menu = OpenFromTheTabBar();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->exCom_MianTask) << "the main-task widget is the home page's";
    EXPECT_EQ(menu->exCom_MianTask->recTrans->parent(), menu->RootAniTrans());
    EXPECT_EQ(Names(Node(*menu, Group::Daily, "Entry")), std::vector<std::string>{"ExCom_Button_DaliyTask"})
        << "the sign-in has no days yet";
    EXPECT_EQ(Names(Node(*menu, Group::Challenge, "Entry")), std::vector<std::string>{"ExCom_Button_Wanted"});
    // Nothing set up above gives these two groups a button, so their roots are expected to be
    // switched off.
    EXPECT_FALSE(Visible(*menu, Group::Fund));
    EXPECT_FALSE(Visible(*menu, Group::TimeLimitPack));
    EXPECT_EQ(Names(Node(*menu, Group::Activity, "Entry")), std::vector<std::string>{"ExCom_Button_Activity"});
    EXPECT_EQ(Names(Node(*menu, Group::Activity, "Mask/Content")),
              (std::vector<std::string>{"ExCom_Button_CombinationActivity (2)", "ExCom_Button_CombinationActivity (1)"}));
    EXPECT_FLOAT_EQ(menu->image_UpperRightBg->color().a, 1);
    EXPECT_FLOAT_EQ(menu->image_DownLeftBg->color().a, 1);
    EXPECT_FLOAT_EQ(menu->image_UpperLeftBg->color().a, 0) << "an area with no button shows no background";
}

TEST_F(UIMainMenuTest, ClosingTheHomePageFoldsInItsRowsButKeepsTheButtons) {
    MainLevelManager::Instance().LocalData()->currentStage = 100106;
    SetActivities({Activity(1, 7200), Activity(2, 3600)});
    UIMainMenu* menu = OpenFromTheTabBar();
    ASSERT_TRUE(menu);
    // The row is unfolded first and given 0.4 s to settle, so that the close has something to fold
    // in.
    menu->dock.ChangeContentList(Group::Activity);
    Play(0.4);
    ASSERT_EQ(menu->dock.m_groupContentListAniState[Group::Activity], "expanded");
    // The fold starts within the close call itself, so the state is read before time advances. The
    // page object stays usable after this close, which lets the test go on reading its nodes.
    UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
    EXPECT_EQ(menu->dock.m_groupContentListAniState[Group::Activity], "collapsing");
    Play(0.4);
    // Folded in means the content is back at x = 0 with both entries still under it.
    EXPECT_EQ(Names(Node(*menu, Group::Activity, "Mask/Content")).size(), 2u);
    EXPECT_FLOAT_EQ(Node(*menu, Group::Activity, "Mask/Content")->localPosition().x, 0);
}

// A reset frees the screens after the bus: the page's destructor must still leave the events
// that outlive it, or the next close of the activity container calls into a freed page.
TEST_F(UIMainMenuTest, AHomePageFreedAfterTheBusLeavesNoListenerOnTheScreensEvents) {
    // Shown as a pop-up, the page is listed where the test can hold it.
    NuvoFramework::UI::Base::UIModelBehavior::Instance().SetUIBehavior(
        UIMainMenu::Path, std::make_shared<NuvoFramework::UI::Base::UIType>());
    UIMainMenu* opened = OpenFromTheTabBar();
    ASSERT_TRUE(opened);
    // Copying the manager's handle makes the test a co-owner, so the page survives being let go
    // below.
    UIManager::Screen page;
    for (const UIManager::Screen& s : UIManager::Instance().GetListCurrentPopupShowUIs())
        if (s.get() == opened) page = s;
    ASSERT_TRUE(page);
    // Closed and let go by the manager, then shown again: only the test holds the listening page.
    UIManager::Instance().Close(UIMainMenu::Path, true, false, true);
    // Called directly, because the manager no longer holds this page; showing is what adds the
    // listener again.
    opened->OnShow({});
    const engine::Delegate<void()>& closed = ActivityScreenEvents::CombinationActivityClosed();
    // Proves that a listener exists beforehand; without it the final zero would show nothing.
    ASSERT_EQ(closed.Count(), 1u);
    // The order is the point of the test: the bus goes first, then the last handle to the page, so
    // the destructor runs with the bus already torn down.
    MsgManager::Instance().DoDestroy();
    page.reset();
    EXPECT_EQ(closed.Count(), 0u);
}

}  // namespace
