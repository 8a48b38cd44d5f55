/*
 * Runs the tab bar against the real UI and message managers and checks each tab change by its
 * effects: which screens are up, which top bar messages went out and what the bar holds in
 * `curOpenUI` and `btsTP`. The fixture writes each `HUDState` message into `huds` as text, so a
 * test clears that list, changes the tab and compares what arrived. Tabs change in two ways, by a
 * pointer click on a toggle or by a broadcast message, and both are covered. The remaining tests
 * deal with the recruit lock, the role dot and the listeners that must be gone once the bar
 * closes.
 */
#include "screens/menu/UIMainMenuBtns.h"

#include <gtest/gtest.h>

#include "config/ItemConfig.h"
#include "data/ResPath.h"
#include "engine/ui/EventHandlers.h"
#include "framework/BattleMsg.h"
#include "screens/menu/MenuButtonsTest.h"
#include "screens/menu/UIMainMenu.h"

namespace {

using Bar = UIMainMenuBtns;

class UIMainMenuBtnsTest : public MenuButtonsTest {
protected:
    static constexpr const char* OtherPopUp = "Prefabs/UI/Set/Canvas_Set";

    std::vector<std::string> ProbePaths() const override {
        auto paths = MenuButtonsTest::ProbePaths();
        for (const char* p : {ResPath::UI::UILEVELCHILD, ResPath::UI::UIHOUSEROLEARRAY, ResPath::UI::UIHOSELEVELUP,
                              ResPath::UI::UIRECRUITCHOUKANEW, OtherPopUp})
            paths.push_back(p);
        return paths;
    }
    std::vector<std::string> RealScreens() const override { return {ResPath::UI::UIHUD}; }
    void SetUp() override {
        MenuButtonsTest::SetUp();
        // Turns the arguments into one comparable string: 4, true, 100, 106, 101 becomes
        // "4,true,100,106,101,". The loop ends at the first index for which `Get` gives null.
        MsgManager::Instance().Register(BattleMsg::HUDState, MsgManager::MsgDelegate::Make([this](MsgArgs* args) {
            std::string payload;
            for (int i = 0; const std::any* a = args->Get(i); ++i) {
                if (const auto* n = std::any_cast<int>(a)) payload += std::to_string(*n);
                else if (const auto* b = std::any_cast<bool>(a)) payload += *b ? "true" : "false";
                // Added even for a value that is neither int nor bool, so such an argument leaves
                // an empty field instead of vanishing from the comparison.
                payload += ",";
            }
            huds.push_back(payload);
        }));
    }
    Bar* ShowBar() {
        auto* bar = dynamic_cast<Bar*>(UIManager::Instance().Show(Bar::Path));
        engine::Loop::Step(0.05);
        return bar;
    }
    // False both for a screen the manager does not know and for one that exists but is hidden.
    static bool Showing(const std::string& path) {
        const auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }
    // The arguments live on this stack frame, and the tests check the result right after the call,
    // so both rely on the broadcast running its handlers before it returns.
    static void Switch(int tab) {
        MsgArgs args(MsgArgs::Array{tab});
        MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
    }
    // Goes through the pointer handler instead of setting the toggle's state, so a toggle that is
    // not interactable can refuse the tap.
    static void Tap(engine::Toggle* toggle) {
        engine::PointerEvent e;
        toggle->OnPointerClick(e);
    }
    std::vector<std::string> huds;
};

TEST_F(UIMainMenuBtnsTest, EachTabClosesTheLastOnesScreenAndOpensItsOwnWithItsTopBar) {
    Bar* bar = ShowBar();
    ASSERT_TRUE(bar && bar->toggle_Board && bar->toggle_Level && bar->toggle_Role && bar->toggle_Recruit &&
                bar->toggle_Tower);
    EXPECT_TRUE(Showing(UIMainMenu::Path)) << "the bar shows on the home page";
    EXPECT_EQ(bar->curOpenUI, UIMainMenu::Path);
    ASSERT_FALSE(huds.empty());
    EXPECT_EQ(huds.back(), "4,true,100,106,101,");
    EXPECT_TRUE(bar->toggle_Board->isOn());

    // No `UnlockFunc` message follows here, so the toggle is made interactable by hand; otherwise
    // the recruit case could fail on the lock instead of on the tab change.
    Open(Bar::recruitFuncID);
    bar->toggle_Recruit->SetInteractable(true);
    struct Case {
        engine::Toggle* toggle;
        const char* screen;
        const char* hud;  // none: the top bar closes
        int tp;
    } cases[] = {
        {bar->toggle_Level.get(), ResPath::UI::UILEVELCHILD, "5,true,105,102,", MainMenuBtsTP::Level},
        {bar->toggle_Role.get(), ResPath::UI::UIHOUSEROLEARRAY, "5,true,100,", MainMenuBtsTP::Role},
        {bar->toggle_Recruit.get(), ResPath::UI::UIRECRUITCHOUKANEW, "5,true,101,111,", MainMenuBtsTP::Recruit},
        {bar->toggle_Tower.get(), ResPath::UI::UIHOSELEVELUP, nullptr, MainMenuBtsTP::Tower},
        {bar->toggle_Board.get(), UIMainMenu::Path, "4,true,100,106,101,", MainMenuBtsTP::Board},
    };
    // Carries the screen of the previous round. The cases therefore depend on their order: they
    // start from the home page and end on it, which the check after the loop needs.
    std::string before = UIMainMenu::Path;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        UIManager::Instance().Show(OtherPopUp);
        // Cleared after the pop-up opens and just before the tap, so the exact comparison below
        // sees only what the tap sent.
        huds.clear();
        Tap(c.toggle);
        EXPECT_TRUE(Showing(c.screen));
        EXPECT_FALSE(Showing(before)) << "the last tab's screen closed";
        EXPECT_FALSE(Showing(OtherPopUp)) << "every screen that is not fixed closed";
        EXPECT_TRUE(Showing(Bar::Path));
        EXPECT_EQ(bar->curOpenUI, c.screen);
        EXPECT_EQ(bar->btsTP, c.tp);
        EXPECT_EQ(huds, c.hud ? std::vector<std::string>{c.hud} : std::vector<std::string>{});
        EXPECT_EQ(Showing(ResPath::UI::UIHUD), c.hud != nullptr);
        before = c.screen;
    }

    // The current tab again, or a toggle going off, changes nothing.
    ArgsProbeScreen::shown.clear();
    huds.clear();
    Tap(bar->toggle_Board.get());
    bar->OnClickReady(false);
    EXPECT_TRUE(ArgsProbeScreen::shown.empty());
    EXPECT_TRUE(huds.empty());
    EXPECT_EQ(bar->curOpenUI, UIMainMenu::Path);
}

TEST_F(UIMainMenuBtnsTest, TheRecruitTabIsLockedUntilItsFeatureOpensAndThenAtOnce) {
    Bar* bar = ShowBar();
    ASSERT_TRUE(bar && bar->toggle_Recruit && bar->recTrans_LockRecruit);
    EXPECT_TRUE(Shown(bar->recTrans_LockRecruit));
    Tap(bar->toggle_Recruit.get());
    EXPECT_FALSE(Showing(ResPath::UI::UIRECRUITCHOUKANEW)) << "a locked tab takes no tap";

    // A message for feature 126 must leave the lock up; the recruit feature's own message takes it
    // down. That feature is opened first, so the stored state and the message agree.
    for (int feature : {126, Bar::recruitFuncID}) {
        if (feature == Bar::recruitFuncID) Open(feature);
        MsgArgs opened(MsgArgs::Array{feature});
        MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &opened);
        EXPECT_EQ(Shown(bar->recTrans_LockRecruit), feature != Bar::recruitFuncID) << feature;
    }
    Tap(bar->toggle_Recruit.get());
    EXPECT_TRUE(Showing(ResPath::UI::UIRECRUITCHOUKANEW)) << "without reopening the bar";

    // It no longer listens: locking by hand stays locked through another opening.
    bar->recTrans_LockRecruit->gameObject()->SetActive(true);
    MsgArgs again(MsgArgs::Array{Bar::recruitFuncID});
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &again);
    EXPECT_TRUE(Shown(bar->recTrans_LockRecruit));
}

TEST_F(UIMainMenuBtnsTest, TheRoleDotFollowsRoleItemsOnlyAndShowingTwiceListensOnce) {
    // Items at both ends of the role items' range and just outside it.
    ItemConfig::SetString("ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
                          "int,int,int,string,int,int,int,int,int\n,,,,,,,,\n"
                          "1000,0,0,a,0,1,0,0,1\n1001,0,0,a,0,1,0,0,1\n49999,0,0,a,0,1,0,0,1\n"
                          "50000,0,0,a,0,1,0,0,1\n");
    Bar* bar = ShowBar();
    // The second showing would double the listeners if the bar registered without care; the single
    // close further down then has to leave none behind.
    ShowBar();
    ASSERT_TRUE(bar && bar->recTrans_RedRoom_Role);
    auto& dot = bar->recTrans_RedRoom_Role;
    ASSERT_FALSE(Shown(dot)) << "no role has anything to do";
    for (auto [item, refreshed] : {std::pair{1000, false}, std::pair{1001, true}, std::pair{49999, true},
                                   std::pair{50000, false}}) {
        // The dot is switched on by hand because a refresh, with no role having anything to do,
        // switches it off. Off therefore means refreshed: 1001 and 49999 turn it off, while 1000
        // and 50000 leave it on.
        dot->gameObject()->SetActive(true);
        ItemManager::Instance().BroadcastItem(item, 1);
        EXPECT_EQ(Shown(dot), !refreshed) << item;
    }

    UIManager::Instance().Close(Bar::Path, false, false, true);
    EXPECT_FALSE(MsgManager::Instance().Contains(BattleMsg::UpHouseExp)) << "two shows, one close";
    EXPECT_FALSE(MsgManager::Instance().Contains(BattleMsg::New_AD_Chouka_Single));
    dot->gameObject()->SetActive(true);
    ItemManager::Instance().BroadcastItem(1001, 1);
    EXPECT_TRUE(Shown(dot)) << "closed, it hears no item";
    EXPECT_TRUE(bar->curOpenUI.empty());
    EXPECT_FALSE(Showing(UIMainMenu::Path)) << "its tab's screen closes with it";
}

TEST_F(UIMainMenuBtnsTest, ASwitchWhileHiddenShowsTheBarOnTheHomePageAndWhileShownOpensTheTab) {
    Bar* bar = ShowBar();
    ASSERT_TRUE(bar);
    UIManager::Instance().Close(Bar::Path, false, false, true);
    ASSERT_FALSE(Showing(UIMainMenu::Path));

    // The bar is closed, so this message only brings it back on the home page and its tab is
    // dropped: `btsTP` is Board, not Level. The same message sent again then opens the level
    // screen.
    Switch(MainMenuBtsTP::Level);
    EXPECT_TRUE(Showing(Bar::Path));
    EXPECT_TRUE(Showing(UIMainMenu::Path));
    EXPECT_FALSE(Showing(ResPath::UI::UILEVELCHILD));
    EXPECT_EQ(bar->btsTP, MainMenuBtsTP::Board);

    huds.clear();
    Switch(MainMenuBtsTP::Level);
    EXPECT_TRUE(Showing(ResPath::UI::UILEVELCHILD));
    EXPECT_FALSE(Showing(UIMainMenu::Path));
    EXPECT_EQ(huds, std::vector<std::string>{"5,true,105,102,"});
    // The toggles must follow a change made by message too, not only one made by a tap.
    EXPECT_TRUE(bar->toggle_Level->isOn());
    EXPECT_FALSE(bar->toggle_Board->isOn());
}

}  // namespace
