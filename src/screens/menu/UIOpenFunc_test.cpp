/*
 * Tests the announcement pop-up by stepping the engine loop in hundredths of a second around a
 * flight of one second. A test writes a single config row, shows the pop-up, presses the return
 * button and checks when the feature unlocks, when the pop-up closes and how often the end action
 * runs. The rows vary the target screen and button to cover the flight, the missing target and a
 * menu screen that has to be opened first.
 */
#include "screens/menu/UIOpenFunc.h"

#include <gtest/gtest.h>

#include "config/FuncOpenConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/IconSprites.h"
#include "screens/menu/MenuButtonsTest.h"
#include "screens/menu/UIMainMenuBtns.h"

namespace {

// Adds to the menu fixture a fixed fly time, feature services wired to the real UI manager, and a
// record of the language pictures requested.
class UIOpenFuncTest : public MenuButtonsTest {
protected:
    static constexpr int Feature = 102;

    void SetUp() override {
        MenuButtonsTest::SetUp();
        auto common = std::make_shared<CommonData>();
        // One second makes the shares easy to read: the unlock falls at 0.98 s and the close at 1
        // s.
        common->UnlockFuncFlyTime = 1.0f;
        CommonData::Instance = common;
        // An existing but hidden screen must count as not showing, so both conditions are checked.
        FuncGuideServices::IsUIShowing() = [](const std::string& path) {
            auto* ui = UIManager::Instance().GetUIByName(path);
            return ui && ui->IsShowing();
        };
        FuncGuideServices::ShowUI() = [](const std::string& path, const FuncGuideServices::ShowArgs& args) {
            UIManager::Instance().Show(path, args);
        };
        IconSprites::SetLangSource([this](engine::Image*, const std::string& name) { langIcons.push_back(name); });
    }
    void TearDown() override {
        // The services are static, so the lambdas set above would carry over into later tests;
        // they are dropped before the base fixture goes down.
        FuncGuideServices::Reset();
        MenuButtonsTest::TearDown();
    }
    /// Row `Feature`, animated, with the icon path, target screen and button given.
    static void SetRow(const std::string& icon, const std::string& menu, const std::string& toBtn) {
        // The table text has a line of column names, a line of types and one further line before
        // the data row. In the row the icon starts at scale 1.2 and lands at 0.6, and IsAni is 1.
        FuncOpenConfig::SetString(
            "ID,Name,Type,UnlockValue,UnlockDes,IsAni,MianBtnsToggle,UnlockIcon,OrIconScale,ToIconScale,MenueName,ToBtn\n"
            "int,int,int,int,int,int,int,string,float,float,string,string\nh\n" +
            std::to_string(Feature) + ",601201,1,100003,211,1,0," + icon + ",1.2,0.6," + menu + "," + toBtn + "\n");
    }
    // Null once the pop-up has closed, even if the manager still knows the object.
    UIOpenFunc* Popup() {
        auto* ui = dynamic_cast<UIOpenFunc*>(UIManager::Instance().GetUIByName(UIOpenFunc::Path));
        return ui && ui->IsShowing() ? ui : nullptr;
    }
    static bool Unlocked() { return OpenFuncManager::Instance().IsFuncOpen(Feature); }
    static void Frames(double seconds) {
        // The small margin absorbs rounding in the running sum, so 0.03 takes three steps and not
        // four. A span that is not a whole number of steps is rounded up: 0.035 takes four.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) engine::Loop::Step(0.01);
    }

    std::vector<std::string> langIcons;
};

TEST_F(UIOpenFuncTest, TheFlightUnlocksJustBeforeItEndsThenClosesAndRunsTheEndActionOnce) {
    SetRow("Icon/FuncOpen_Shop", UIMainMenuBtns::Path, "_BottomRect/Content/Toggle_Room_Board");
    // The bar is already up, so the flight's target is found without opening a screen.
    UIManager::Instance().Show(UIMainMenuBtns::Path);
    langIcons.clear();  // the bar's and the home page's own pictures
    int ends = 0;
    // Goes through the manager, which both shows the pop-up and keeps the end action for it.
    OpenFuncManager::Instance().OpenPanel(Feature, [&] { ++ends; });
    UIOpenFunc* popup = Popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(OpenFuncManager::Instance().ShowAniPaneID, -1);
    EXPECT_EQ(popup->text_Name->text(), "夏日庆典");
    EXPECT_FLOAT_EQ(popup->image_Icon->transform()->localScale().x, 1.2f);
    EXPECT_EQ(langIcons, std::vector<std::string>{"FuncOpen_Shop"}) << "not in the atlases: the language picture";

    popup->button_Return->Press();
    // Stops short of 0.98 s, so the feature must still be locked.
    Frames(0.96);
    EXPECT_FALSE(Unlocked());
    Frames(0.035);
    EXPECT_TRUE(Unlocked()) << "unlocked at 0.98 s";
    EXPECT_TRUE(Popup()) << "still flying";
    EXPECT_EQ(ends, 0);
    // Carries the clock past the full second, when the move ends and the pop-up closes.
    Frames(0.03);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(OpenFuncManager::Instance().OpenFuncEndCallBack) << "taken, so a later announcement cannot run it again";
}

TEST_F(UIOpenFuncTest, ABadRowStillUnlocksClosesAndRunsTheEndAction) {
    struct Case {
        const char* name;
        const char* menu;
        const char* toBtn;
    } cases[] = {
        {"no such button", UIMainMenuBtns::Path, "_BottomRect/Nope"},
        {"no button named", UIMainMenuBtns::Path, ""},
        {"no such screen", "Prefabs/UI/MainMenuUI", "Bottom/Btn_Shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one feature id; without clearing, the unlock from one case would satisfy
        // the check in the next.
        OpenFuncManager::Instance().LocalData()->UnlockFuncList.clear();
        SetRow("Icon/FuncOpen_Shop", c.menu, c.toBtn);
        int ends = 0;
        // Stored by hand, because the pop-up is shown directly here and not through OpenPanel.
        OpenFuncManager::Instance().OpenFuncEndCallBack = [&] { ++ends; };
        UIManager::Instance().Show(UIOpenFunc::Path, {Feature});
        UIOpenFunc* popup = Popup();
        ASSERT_TRUE(popup);
        // No frames are stepped after this press: with no target, the unlock, the close and the
        // end action all happen inside it.
        popup->button_Return->Press();
        EXPECT_TRUE(Logged("OpenConfig路径错误102"));
        EXPECT_TRUE(Unlocked());
        EXPECT_FALSE(Popup());
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(UIOpenFuncTest, TheMenuScreenIsOpenedFirstAndASecondPressStartsNoSecondFlight) {
    SetRow("Icon/FuncOpen_Shop", UIMainMenuBtns::Path, "_BottomRect/Content/Toggle_Room_Board");
    // The tab bar has not been shown by this test, so the press has to bring it up before it can
    // find the button.
    UIManager::Instance().Show(UIOpenFunc::Path, {Feature});
    UIOpenFunc* popup = Popup();
    ASSERT_TRUE(popup);
    popup->button_Return->Press();
    auto* bar = UIManager::Instance().GetUIByName(UIMainMenuBtns::Path);
    ASSERT_TRUE(bar && bar->IsShowing());
    EXPECT_FALSE(popup->button_Return->IsInteractable());
    // A button that is not interactable refuses the press, so no second pair of tweens starts.
    EXPECT_FALSE(popup->button_Return->Press());
    Frames(1.1);
    EXPECT_TRUE(Unlocked());
    // The feature must be listed exactly once, which a plain "is it open" check could not tell.
    EXPECT_EQ(std::count(OpenFuncManager::Instance().LocalData()->UnlockFuncList.begin(),
                         OpenFuncManager::Instance().LocalData()->UnlockFuncList.end(), Feature),
              1);
    EXPECT_FALSE(Popup());
}

}  // namespace
