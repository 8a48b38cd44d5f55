/*
 * Drives the combination activity button through simulated taps, raised events and played frames,
 * and checks what it reports, opens and displays. The fixture creates a new button for each test,
 * and SetRowScreen swaps the config table so that a test can choose which screen path the
 * activity's row names. The tests cover a tap on a registered and on an unregistered screen, which
 * events repaint the button, and the countdown before the end, after it and once closed.
 */
#include "screens/menu/ExComButton_CombinationActivity.h"

#include <gtest/gtest.h>

#include "config/CombinationActivityConfig.h"
#include "data/account/AccountManager.h"
#include "screens/menu/MenuButtonsTest.h"

namespace {

class ExComButton_CombinationActivityTest : public MenuButtonsTest {
protected:
    void SetUp() override {
        MenuButtonsTest::SetUp();
        button = ExComButton_CombinationActivity::CreateInstance();
        ASSERT_TRUE(button);
    }
    /// The sample's row 1 with the screen path `ui`.
    static void SetRowScreen(const std::string& ui) {
        // The table text holds column names, column types, one more heading line and then the data
        // row. `ui` lands in the ninth column, UI; the cells must stay aligned with the names when
        // columns change.
        CombinationActivityConfig::SetString(
            "ID,Name,Desc,Bg,Banner,IsBack,Icon,EntryPop,UI,RoleID,SpineAnchorPos,SpineLocalScale,Unlock,GachaConfigId,"
            "ExtraActivityGachaConfigId,PassRewardConfigId,PassRewardUnlockType,ActivityPassRewardLLevelConfigId,"
            "TaskConfigId,TaskRewardTimes,TrialLevelConfigId,GiftPackConfigId,OnlyActivity\n"
            "int,int,int,string list,string,int,string,string,string,int,float list,float list,int list,int,int,int,int,"
            "int,int,int,int,int,int\nh\n"
            "1,601201,601202,,,0,Activity/Icon,," + ui + ",1001,,,,1,1,1,1,1,1,1,1,1,0\n");
    }
    std::unique_ptr<ExComButton_CombinationActivity> button;
};

TEST_F(ExComButton_CombinationActivityTest, ATapReportsTheRowIdThenOpensTheRowsScreenWithTheActivity) {
    SetRowScreen(ActivityScreen);
    auto activity = Activity(7, 3600);
    button->SetExCom(activity);
    EXPECT_EQ(TextOf(button->text_CombinationActivity), "夏日庆典");
    button->button_self->Press();
    // The last field is the row's ID, 1, and not the 7 handed to Activity.
    EXPECT_EQ(clicks, std::vector<std::string>{"CombinationActivityEntryIcon|" +
                                               std::string(ExComButton_CombinationActivity::AssetsName) +
                                               "|ExCom_Button_CombinationActivity(Clone)|1"});
    ASSERT_EQ(ArgsProbeScreen::shown.size(), 1u);
    EXPECT_EQ(ArgsProbeScreen::shown[0].first, ActivityScreen);
    // Read back as the derived pointer type, since the button passes curActivity and not the base
    // pointer it was given.
    const auto* shown =
        NuvoFramework::UI::Base::ShowArg<std::shared_ptr<ZarnetCombinationActivity>>(ArgsProbeScreen::shown[0].second, 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, activity);
}

// The row may be a remote override: its path opens only a screen the game registered.
TEST_F(ExComButton_CombinationActivityTest, ARowPathNoScreenRegisteredIsRefusedNotLoaded) {
    // The prefab itself can be loaded, so the refusal must come from the path having no registered
    // screen, not from a missing asset.
    const std::string path = "Prefabs/UI/Activity/Canvas_NotAScreen";
    engine::AssetTestHooks::Add(path, engine::Template::FromJson("Canvas_NotAScreen", R"({"name": "Canvas_NotAScreen",
        "components": [{"type": "Canvas"}], "children": [{"name": "Container_Anim"}]})"));
    SetRowScreen(path);
    button->SetExCom(Activity(7, 3600));
    button->button_self->Press();
    EXPECT_TRUE(Logged(path + "UI 脚本加载失败"));
    EXPECT_TRUE(Logged("ExComButton_CombinationActivity: cannot open " + path));
    EXPECT_EQ(engine::SceneObject::Find("Canvas_NotAScreen(Clone)"), nullptr) << "never instantiated";
    EXPECT_TRUE(ArgsProbeScreen::shown.empty());
}

TEST_F(ExComButton_CombinationActivityTest, ItRepaintsForItsOwnActivityANewDayOrTheListButNotForAnother) {
    auto activity = Activity(7, 3600);
    auto other = Activity(8, 3600);
    button->SetExCom(activity);
    // Each case raises one event over a name set to "stale": a repaint brings the real name back,
    // and an ignored event leaves the marker standing.
    struct Case {
        const char* name;
        std::function<void()> raise;
        bool repaints;
    } cases[] = {
        {"another activity", [&] { ZarnetActivityManager::Instance().OnActivityStateChanged.Invoke(*other); }, false},
        {"its own activity", [&] { ZarnetActivityManager::Instance().OnActivityStateChanged.Invoke(*activity); }, true},
        {"a new day", [] { AccountManager::Instance().OnNewDay.Invoke(); }, true},
        {"the list", [] { ZarnetActivityManager::Instance().OnActivityDataListChanged.Invoke(); }, true},
    };
    for (const Case& c : cases) {
        button->text_CombinationActivity->SetText("stale");
        c.raise();
        EXPECT_EQ(TextOf(button->text_CombinationActivity), c.repaints ? "夏日庆典" : "stale") << c.name;
    }
}

TEST_F(ExComButton_CombinationActivityTest, TheCountdownStopsAtZeroOnceTheActivityEnded) {
    // 3700 seconds are 1 hour, 1 minute and 40 seconds; the format drops the seconds, so the short
    // time played does not change the expected text.
    auto activity = Activity(7, 3700);
    button->SetExCom(activity);
    Play(0.1);
    EXPECT_EQ(TextOf(button->text_CombinationActivityTimer), "1时1分");
    // The end now lies 100 seconds back, and the negative remainder must be held at zero.
    activity->endTime = TimeTools::GetTimeStamp() - 100;
    Play(0.1);
    EXPECT_EQ(TextOf(button->text_CombinationActivityTimer), "0秒");
    button->CloseExCom();
    // A handler still running would now show about 30 seconds, so an unchanged text proves that
    // closing removed it.
    activity->endTime = TimeTools::GetTimeStamp() + 30;
    Play(0.1);
    EXPECT_EQ(TextOf(button->text_CombinationActivityTimer), "0秒") << "closed, it no longer counts";
}

}  // namespace
