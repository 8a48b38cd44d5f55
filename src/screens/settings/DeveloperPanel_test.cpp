/*
 * Drives the developer panel as a user would: a test queues a press, typed text or a pointer
 * click, steps the loop, and then reads the controls of the last frame and the state of the data
 * managers. The open flag, the drawing hook and the font hook are static, so the fixture sets and
 * clears the hooks and each test sets the flag it needs. A press takes effect while the panel is
 * being drawn, so a list that a press leads to is read after one more step.
 */
#include "screens/settings/DeveloperPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/GuideConfig.h"
#include "config/ItemConfig.h"
#include "config/RoleTypeConfig.h"
#include "config/StageConfig.h"
#include "data/account/AccountManager.h"
#include "data/roles/CharacterManager.h"
#include "data/account/GuideManager.h"
#include "data/items/ItemManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/HouseManager.h"
#include "data/progression/MainLevelTest.h"
#include "data/tasks/LogicStatiscManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjection.h"
#include "engine/platform/Application.h"
#include "engine/ui/ImmediateGui.h"
#include "framework/BattleMsg.h"
#include "framework/GUITest.h"
#include "framework/MsgManager.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"
#include "screens/settings/SettingsScreensTest.h"
#include "ui/testing/BareTemplates.h"

namespace {

/// The panel on its "GM" object over the sample tables, on a 750 × 1334 screen.
class DeveloperPanelTest : public SettingsScreensTest {
protected:
    // In a build without the panel the skip leaves here before `panel` is set; GoogleTest then
    // passes over the test body but still calls TearDown.
    void SetUp() override {
        SettingsScreensTest::SetUp();
        if (!ProjectStreamConfig::DeveloperPanelBuilt()) GTEST_SKIP() << "a build without the developer panel";
        engine::Screen::SetResolution(750, 1334);
        DeveloperPanel::Install();
        DeveloperPanel::LoadingFont() = [] { return std::string("LoadingFont"); };
        panel = engine::SceneObject::Create("GM")->AddComponent<GUITest>();
        // The casts give the three managers one common pointer type, without which the braced list
        // has no element type to deduce.
        for (auto* m : {static_cast<IFuncDataManager*>(&GuideManager::Instance()),
                        static_cast<IFuncDataManager*>(&HouseManager::Instance()),
                        static_cast<IFuncDataManager*>(&OpenFuncManager::Instance())})
            m->SwitchToCloudData();
        // Takes the new component through one frame before a test reads its fields.
        engine::Loop::Step(0.02);
    }
    // Both hooks outlive the test, so they are emptied before the base fixture tears its own state
    // down.
    void TearDown() override {
        GUITest::Contents() = nullptr;
        DeveloperPanel::LoadingFont() = nullptr;
        SettingsScreensTest::TearDown();
    }
    /// Presses the panel's control labelled `label` in the next drawing.
    static void Press(const std::string& label) {
        engine::ImmediateGui::Press(label);
        engine::Loop::Step(0.02);
    }
    // Clicks at a height counted from the bottom edge. The button is held for one step and
    // released for the next, so two calls in a row are two presses and not one long hold.
    static void PointerDown(float yFromBottom) {
        engine::InputInjection::MousePosition({100, yFromBottom});
        engine::InputInjection::MouseButton(0, true);
        engine::Loop::Step(0.02);
        engine::InputInjection::MouseButton(0, false);
        engine::Loop::Step(0.02);
    }
    // The pointers lead into the frame's own list of controls, so read them, or copy what is
    // needed, before the next step.
    static std::vector<const engine::GuiLabel*> Buttons() {
        std::vector<const engine::GuiLabel*> out;
        for (const auto& c : engine::ImmediateGui::FrameControls())
            if (c.kind == engine::GuiKind::Button) out.push_back(&c);
        return out;
    }
    // Finds the first control of whatever kind whose whole text matches, or null when the frame
    // drew none, so it serves both as a presence check and as a way to the control's style.
    static const engine::GuiLabel* Drawn(const std::string& text) {
        for (const auto& c : engine::ImmediateGui::FrameControls())
            if (c.text == text) return &c;
        return nullptr;
    }

    // Stays null when SetUp skips.
    GUITest* panel = nullptr;
};

// The sizes checked first belong to the 750 × 1334 screen that SetUp chose before creating the
// panel.
TEST_F(DeveloperPanelTest, ThreePressesInARowAtTheTopOpenItAndALowerPressStartsAgain) {
    EXPECT_FLOAT_EQ(panel->widthItem, 125);
    EXPECT_FLOAT_EQ(panel->heightItem, 89);
    EXPECT_FLOAT_EQ(panel->width, 112.5f);
    EXPECT_FLOAT_EQ(panel->rotaWidth, 1);
    EXPECT_EQ(panel->curPage, 0);
    // The band that counts begins at 95% of the height, 1267.3 here, so the two heights, 1272.3
    // and 1262.3, lie five points to either side of it.
    const float top = 1334 * 0.95f + 5, low = 1334 * 0.95f - 5;
    // The second case has three high presses in all, but the low one between them starts the count
    // again and leaves one in a row. The third case adds two more after that and opens the panel.
    struct Case {
        std::vector<float> presses;
        bool opens;
    } cases[] = {{{top, top, top}, true}, {{top, top, low, top}, false}, {{top, top, low, top, top, top}, true},
                 {{top, top}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses.size());
        // The flag and the counter live on from case to case; without the reset, the high press
        // left over from one case could count towards the next.
        GUITest::IsGM() = false;
        panel->ClickNum = 0;
        for (float y : c.presses) PointerDown(y);
        EXPECT_EQ(GUITest::IsGM(), c.opens);
        EXPECT_EQ(Drawn("关闭GM") != nullptr, c.opens);
    }
    // The last case leaves the panel closed, so the flag is set by hand and a step draws the close
    // button.
    GUITest::IsGM() = true;
    engine::Loop::Step(0.02);
    const engine::GuiLabel* close = Drawn("关闭GM");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->style.font, "LoadingFont");
    EXPECT_EQ(close->style.fontSize, 16);
    EXPECT_TRUE(close->style.bold);
    Press("关闭GM");
    // The frame that takes the press may already have drawn controls, so the empty panel is looked
    // for one frame later.
    engine::Loop::Step(0.02);
    EXPECT_FALSE(GUITest::IsGM());
    EXPECT_TRUE(engine::ImmediateGui::FrameControls().empty());
}

TEST_F(DeveloperPanelTest, TheItemListPagesUpToItsLastPageAndWrapsColumnsAfterRow13) {
    std::string rows;
    // The ids run from 2000 to 2044, and the last row alone has type 5, which the list leaves out:
    // 45 rows give 44 entries.
    for (int i = 0; i < 45; ++i) rows += std::to_string(2000 + i) + ",0,0,x," + (i == 44 ? "5" : "0") + ",1,0,0,1\n";
    ItemConfig::SetString("ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\nint,int,int,string,int,int,int,int,int\n"
                          "a,b,c,d,e,f,g,h,i\n" + rows);
    GUITest::IsGM() = true;
    Press("加资源");
    EXPECT_EQ(panel->maxPage, 1) << "pages 0 and 1 of 45 rows";
    engine::Loop::Step(0.02);
    std::vector<engine::Rect> items;
    // List entries are told from the panel's other buttons by their empty text and by a y of at
    // least 356, which is four rows of 89.
    for (const auto* b : Buttons())
        if (b->text.empty() && b->rect.y >= 4 * 89) items.push_back(b->rect);
    ASSERT_EQ(items.size(), 40u);
    // Rows 4 to 13 take ten entries; the eleventh starts the next column at row 4.
    EXPECT_FLOAT_EQ(items[9].x, 12.5f + 125);
    EXPECT_FLOAT_EQ(items[9].y, 13 * 89);
    EXPECT_FLOAT_EQ(items[10].x, 12.5f + 250);
    EXPECT_FLOAT_EQ(items[10].y, 4 * 89);
    Press("页+");
    Press("页+");
    EXPECT_EQ(panel->curPage, 1) << "no page past the last";
    engine::Loop::Step(0.02);
    std::size_t listed = 0;
    // Here the entries are counted by place alone: from row 4 down and to the right of the first
    // column, which ends at x 125.
    for (const auto* b : Buttons()) listed += b->rect.y >= 4 * 89 && b->rect.x >= 125;
    EXPECT_EQ(listed, 4u) << "rows 40 to 43; the type-5 row is not listed";

    // Item 2040 is the first entry of page 1, so its button stands at row 4 in the first list
    // column, at x 137.5. Taking 100 from the 50 held must leave 50, neither -50 nor 0.
    ItemManager::Instance().Item().SetItem(2040, 50);
    panel->ResouceNum = -100;
    for (const auto* b : Buttons())
        if (b->rect.y == 4 * 89 && b->rect.x > 125 && b->rect.x < 250) {
            engine::ImmediateGui::Press(b->text);
            break;
        }
    engine::Loop::Step(0.02);
    EXPECT_EQ(ItemManager::Instance().Item().Item(2040), 50) << "never below 0";
}

TEST_F(DeveloperPanelTest, TheSuperAccountSavesGuidesFillsItemsRaisesRolesAndTheHouse) {
    HouseManager& house = HouseManager::Instance();
    house.MaxLevel = 4;
    // Level 4 reaches all three unlock levels, hence the 3 expected of `CurMaxFloor` after the
    // super account; level 2 reaches just the first.
    house.FloorUnlockLevels = {1, 3, 4};
    int roleMessages = 0, houseMessages = 0;
    // Message 108 is counted against the role table: one is expected for each of its rows.
    MsgManager::Instance().Register(108, MsgManager::MsgDelegate::Make([&](MsgArgs*) { ++roleMessages; }));
    MsgManager::Instance().Register(BattleMsg::UpHouseLevel,
                                    MsgManager::MsgDelegate::Make([&](MsgArgs*) { ++houseMessages; }));
    GUITest::IsGM() = true;
    Press("升级房子");
    EXPECT_EQ(house.GetHouseLevel(), 2);
    EXPECT_EQ(house.GetHouseExp(), 200);
    EXPECT_EQ(houseMessages, 1);
    Press("超级账号");
    EXPECT_EQ(house.GetHouseLevel(), 4);
    EXPECT_EQ(house.CurMaxFloor, 3);
    // Going from level 2 to 4 in one press sends a single message, not one per level.
    EXPECT_EQ(houseMessages, 2);
    for (const auto& row : GuideConfig::ConfigList())
        if (row->IsSave == 1) {
            EXPECT_TRUE(GuideManager::Instance().IsSaveGuide(row->ID)) << row->ID;
        }
    for (const auto& row : ItemConfig::ConfigList()) EXPECT_GE(ItemManager::Instance().Item().Item(row->ID), 9999999) << row->ID;
    const auto& roles = RoleTypeConfig::ConfigList();
    EXPECT_EQ(roleMessages, static_cast<int>(roles.size()));
    for (const auto& row : roles) {
        const RoleInfo* info = CharacterManager::Instance().GetRoleInfo(row->ID);
        ASSERT_TRUE(info) << row->ID;
        EXPECT_EQ(info->roleLevel, 30);
        EXPECT_EQ(info->Star, 3);
    }
    Press("升级房子");
    EXPECT_EQ(house.GetHouseLevel(), 4) << "not past the top";
    // None of the buttons pressed here may leave a sub-panel open.
    EXPECT_EQ(panel->_openType, GUITest::OpenType::No);
}

TEST_F(DeveloperPanelTest, MoreHoursMoveTheClockAndRestartOnlyFromTheMainMenu) {
    int restarts = 0;
    // The restart is replaced by a counter. It captures a local variable, so it must be taken out
    // again before the test returns.
    AccountManager::RestartGame = [&] { ++restarts; };
    // The cases build on each other. "abc" does not parse and leaves the 24 typed before it; "0"
    // parses but moves nothing; and `restarts` is the running total, so it stays at 1 there and
    // reaches 2 with the last case.
    struct Case {
        const char* typed;
        bool menuShowing;
        int hours;
        int restarts;
    } cases[] = {{"24", false, 24, 0}, {"abc", true, 24, 1}, {"0", true, 0, 1}, {"2", true, 2, 2}};
    const char* menu = "Prefabs/UI/MainMenu/Canvas_MainMenu";
    BareTemplate(menu, "Canvas_MainMenu", "M");
    UIManager::Instance().RegistFunctionCallFun(menu, "UIScore");
    GUITest::IsGM() = true;
    Press("更多...");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.menuShowing) UIManager::Instance().Show(menu);
        engine::ImmediateGui::Type(0, c.typed);
        engine::Loop::Step(0.02);
        EXPECT_EQ(panel->HourNum, c.hours);
        // Cloud saving is switched on before each press, so finding it off afterwards shows that
        // this press did it.
        LocalAndCloudMgr::Instance().SetCanSaveCloud(true);
        const std::int64_t before = TimeTools::GetTimeStamp();
        Press("增加时间(H)");
        EXPECT_EQ(restarts, c.restarts);
        const bool moved = c.menuShowing && c.hours >= 1;
        // 24 hours must move the clock by 86400 seconds; the tolerance of 2 covers the real time
        // that passes between the two readings.
        EXPECT_NEAR(static_cast<double>(TimeTools::GetTimeStamp() - before), moved ? c.hours * 3600.0 : 0.0, 2);
        EXPECT_EQ(LocalAndCloudMgr::Instance().CanSaveCloud(), !moved);
    }
    AccountManager::RestartGame = nullptr;
}

TEST_F(DeveloperPanelTest, TheStageListCountsTheStagesEnemiesAndSkipsWhatDoesNotParse) {
    // Ids and counts pair up by position: 1001 goes with 2, "x" is no id, and 1002 has the count
    // "y", so the last two pairs drop out. With the boss, 1003 once, that leaves three kills.
    MainLevelTest::SetStages({
        {{"ID", "100001"}, {"Chapter", "1"}, {"NorEnemyIDList", "\"1001,x,1002\""}, {"NorEnemyNumList", "\"2,1,y\""},
         {"BoosEnemyIDList", "1003"}, {"BoosEnemyNumList", "1"}},
        {{"ID", "100002"}, {"Chapter", "1"}},
        {{"ID", "100101"}, {"Chapter", "2"}},
        {{"ID", "100201"}, {"Chapter", "3"}},
    });
    std::vector<std::string> kills;
    // Each kill arrives as an event of its own with a count of 1, so two of 1001 show up as two
    // equal entries.
    LogicStatiscManager::Instance().Triggered.Add([&](StatiscTP tp, int id, int, int a3, int pro) {
        if (tp == StatiscTP::Battle_KillEnmey) kills.push_back(std::to_string(id) + "/" + std::to_string(a3) + "/" +
                                                                 std::to_string(pro));
    });
    GUITest::IsGM() = true;
    Press("完成关卡");
    engine::Loop::Step(0.02);
    EXPECT_TRUE(Drawn("1-1"));
    EXPECT_TRUE(Drawn("1-2"));
    EXPECT_FALSE(Drawn("2-1")) << "the last two rows are left out";
    Press("关卡敌人");
    // The stage labels are the same in this table, but pressing "1-1" now reports the stage's
    // enemies as killed.
    EXPECT_EQ(panel->curTable, 3);
    Press("1-1");
    EXPECT_EQ(kills, (std::vector<std::string>{"1001/-1/1", "1001/-1/1", "1003/-1/1"}));
}

}  // namespace
