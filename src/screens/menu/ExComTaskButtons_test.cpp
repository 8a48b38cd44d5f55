/*
 * Checks the home page's item and group buttons from tap to result, along with their labels, red
 * dots and closing. The table test relies on `Tap`, which builds, sets up and presses one button
 * and then works out which screen it asked for. The other tests write the managers' local data
 * directly and then send the matching message or event, because a button keeps its old look until
 * it is told of a change.
 */
#include "screens/menu/ExComTaskButtons.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/AchievementTaskConfig.h"
#include "config/BonusTaskConfig.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "screens/menu/ExComGroupButtons.h"
#include "screens/menu/ExComPackButtons.h"
#include "screens/menu/MenuButtonsTest.h"
#include "ui/core/UIManager.h"

namespace {

class ExComTaskButtonsTest : public MenuButtonsTest {
protected:
    /// A button of class `T` set up without an argument, then tapped: the click statistic
    /// it sent and the screen it asked for (the sample has none of them, so its opening is
    /// logged, or a probe screen saw it).
    template <class T>
    std::pair<std::string, std::string> Tap(const std::string& expected = "") {
        // The button lives only for this call, so rows don't share one. A failed creation comes
        // back as the click text "no template", which fails the row's comparison by name instead
        // of crashing.
        auto button = T::CreateInstance();
        if (!button) return {"no template", ""};
        button->SetExCom();
        // Cleared after the set-up, so whatever is recorded from here on comes from the press.
        clicks.clear();
        ArgsProbeScreen::shown.clear();
        // The log may already hold such lines from earlier rows, so a new failure is recognised by
        // a higher count, not by a line being there.
        const size_t logged = LinesWith("UIHud: cannot open ").size();
        button->button_self->Press();
        const std::string click = clicks.empty() ? "" : clicks.back();
        // The probe comes first because it holds the path that was really requested.
        if (!ArgsProbeScreen::shown.empty()) return {click, ArgsProbeScreen::shown.back().first};
        // This can only confirm the expected path, not discover another one. If a different screen
        // opened, the lookup misses and the log decides.
        if (!expected.empty() && UIManager::Instance().GetUIByName(expected)) return {click, expected};
        const auto lines = LinesWith("UIHud: cannot open ");
        // No probe entry, no expected screen and no new log line: the tap asked for no screen that
        // can be seen here.
        if (lines.size() == logged) return {click, ""};
        // Cuts the path out of the message. In "UIHud: cannot open A/B: reason", "open " starts at
        // 14, so the text from 19 on is "A/B: reason", and cutting at the colon leaves "A/B".
        // Without a colon, `find` returns `npos` and the whole rest is kept.
        std::string opened = lines.back().text.substr(lines.back().text.find("open ") + 5);
        return {click, opened.substr(0, opened.find(':'))};
    }
};

TEST_F(ExComTaskButtonsTest, EveryTapReportsItsAliasFirstThenOpensItsScreen) {
    struct Case {
        const char* name;
        // `Tap` is a template with a different class in each row, so the call is wrapped to give
        // all rows one type.
        std::function<std::pair<std::string, std::string>()> tap;
        // Fields joined by "|": the alias, the template path, the name of the instantiated node
        // with its "(Clone)" suffix, and an empty last field.
        const char* click;
        const char* screen;
    } cases[] = {
        {"sign", [this] { return Tap<ExComButton_Sign>(); }, "SignEntry|Prefabs/UI/MainMenu/ExCom_Button_Sign|ExCom_Button_Sign(Clone)|",
         "Prefabs/UI/WeekSign/Canvas_WeekSign"},
        {"daily", [this] { return Tap<ExComButton_DaliyTask>("Prefabs/UI/DaliyTask/Canvas_DaliyTask"); },
         "DailyTaskEntry|Prefabs/UI/MainMenu/ExCom_Button_DaliyTask|ExCom_Button_DaliyTask(Clone)|",
         "Prefabs/UI/DaliyTask/Canvas_DaliyTask"},
        {"wanted", [this] { return Tap<ExComButton_Wanted>("Prefabs/UI/Wanted/Canvas_Wanted"); },
         "WantedTaskEntry|Prefabs/UI/MainMenu/ExCom_Button_Wanted|ExCom_Button_Wanted(Clone)|",
         "Prefabs/UI/Wanted/Canvas_Wanted"},
        {"bonus", [this] { return Tap<ExComButton_BonusTask>("Prefabs/UI/BonusTask/Canvas_BonusTask"); },
         "BonusTaskEntry|Prefabs/UI/MainMenu/ExCom_Button_BonusTask|ExCom_Button_BonusTask(Clone)|",
         "Prefabs/UI/BonusTask/Canvas_BonusTask"},
        {"achievement", [this] { return Tap<ExComButton_AchieveTask>("Prefabs/UI/Achievement/Canvas_Achievement"); },
         "AchieveTaskEntry|Prefabs/UI/MainMenu/ExCom_Button_AchieveTask|ExCom_Button_AchieveTask(Clone)|",
         "Prefabs/UI/Achievement/Canvas_Achievement"},
        {"pass 1", [this] { return Tap<ExComButton_PassReward1>(); },
         "PassReward1Entry|Prefabs/UI/MainMenu/ExCom_Button_PassReward1|ExCom_Button_PassReward1(Clone)|",
         "Prefabs/UI/PassRewards/Canvas_PassRewards"},
        {"resource packs", [this] { return Tap<ExComButton_ResouceGrowPack>(); },
         "ResourceGrowPackEntry|Prefabs/UI/MainMenu/ExCom_Button_ResouceGrowPack|ExCom_Button_ResouceGrowPack(Clone)|",
         "Prefabs/UI/GrowPack/Canvas_ResourceGrowPack"},
        {"chapter packs", [this] { return Tap<ExComButton_ChapterPack>(); },
         "ChapterGrowPackEntry|Prefabs/UI/MainMenu/ExCom_Button_ChapterPack|ExCom_Button_ChapterPack(Clone)|",
         "Prefabs/UI/GrowPack/Canvas_ChapterGrowPack"},
        {"daily group", [this] { return Tap<ExComButton_Daily>(); },
         "GroupDailyEntry|Prefabs/UI/MainMenu/ExCom_Button_Daily|ExCom_Button_Daily(Clone)|", ""},
        {"challenge group", [this] { return Tap<ExComButton_Challenge>(); },
         "GroupChallengeEntry|Prefabs/UI/MainMenu/ExCom_Button_Challenge|ExCom_Button_Challenge(Clone)|", ""},
        {"fund group", [this] { return Tap<ExComButton_Fund>(); },
         "GroupFundEntry|Prefabs/UI/MainMenu/ExCom_Button_Fund|ExCom_Button_Fund(Clone)|", ""},
        {"pack group", [this] { return Tap<ExComButton_TimeLimitPack>(); },
         "GroupTimeLimitPackEntry|Prefabs/UI/MainMenu/ExCom_Button_TimeLimitPack|ExCom_Button_TimeLimitPack(Clone)|", ""},
        {"activity group", [this] { return Tap<ExComButton_Activity>(); },
         "GroupActivityEntry|Prefabs/UI/MainMenu/ExCom_Button_Activity|ExCom_Button_Activity(Clone)|", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [click, screen] = c.tap();
        EXPECT_EQ(click, c.click);
        // Looks at the first character: a row with an empty path checks the click alone and
        // doesn't demand that no screen opened.
        if (*c.screen) {
            EXPECT_EQ(screen, c.screen);
        }
    }
}

TEST_F(ExComTaskButtonsTest, AButtonClosedHearsNothingAndATapDoesNothing) {
    auto button = ExComButton_BonusTask::CreateInstance();
    ASSERT_TRUE(button);
    button->SetExCom();
    button->CloseExCom();
    // `Contains` asks about the message as a whole, so this also relies on no other listener for
    // it being registered in the test.
    EXPECT_FALSE(MsgManager::Instance().Contains(BattleMsg::EndBonusTask));
    clicks.clear();
    // The engine button still exists after the close and can be pressed; only the handler behind
    // it is gone.
    button->button_self->Press();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ExComTaskButtonsTest, TheAchievementLabelNamesTheCurrentChapterAndStaysWhileThereIsNone) {
    auto button = ExComButton_AchieveTask::CreateInstance();
    ASSERT_TRUE(button && button->text_AchieveTask);
    // A known marker tells a label left alone from one that was overwritten.
    button->text_AchieveTask->SetText("template");
    button->SetExCom();
    EXPECT_EQ(TextOf(button->text_AchieveTask), "template") << "no chapter to play";
    EXPECT_FALSE(Shown(button->redDot));

    const AchievementTaskConfig* row = AchievementTaskConfig::ConfigList().front();
    AchievementLocalData& data = *AchievementManager::Instance().LocalData();
    // Taking the progress from the row's own target makes the achievement complete whatever number
    // the table holds.
    data.AchievementList = {Achievement{row->ID, row->Target, false}};
    // A bonus task claimed sets the achievements up again, which tells the button.
    AchievementManager::Instance().Install();
    MsgManager::Instance().Broadcast(BattleMsg::GetBonusTask);
    // The expected text is built from the same table and language entry, so new wording doesn't
    // break the test.
    EXPECT_EQ(TextOf(button->text_AchieveTask), Formula::GetLanguage(511089) + row->ChapterDisplay);
    EXPECT_TRUE(Shown(button->redDot)) << "a complete achievement waits, whether the feature shows or not";
}

TEST_F(ExComTaskButtonsTest, RedDotsFollowTheirFeatureOnItsMessages) {
    auto daily = ExComButton_DaliyTask::CreateInstance();
    auto bonus = ExComButton_BonusTask::CreateInstance();
    auto wanted = ExComButton_Wanted::CreateInstance();
    daily->SetExCom();
    bonus->SetExCom();
    wanted->SetExCom();
    EXPECT_FALSE(Shown(bonus->redDot));
    EXPECT_FALSE(Shown(wanted->redDot));

    const BonusTaskConfig* first = BonusTaskConfig::ConfigList().front();
    // `AllPro` as the progress makes the task complete without fixing a number here.
    TaskDataManager::Instance().LocalData()->BonusTaskDic[first->ID] = TaskData{first->ID, first->AllPro};
    Open(TaskDataManager::bonusTaskFuncID);
    // The data is complete and the feature open by now, so only the missing message keeps the dot
    // off; the broadcast below turns it on with no other change.
    EXPECT_FALSE(Shown(bonus->redDot)) << "not before its message";
    MsgManager::Instance().Broadcast(BattleMsg::GetBonusTask);
    EXPECT_TRUE(Shown(bonus->redDot));

    WantedTaskManager::Instance().LocalData()->completeTasks = {1};
    // Wanted tasks report through the manager's event, so it is invoked directly instead of
    // broadcasting a message.
    WantedTaskManager::Instance().OnTaskDataChanged.Invoke();
    EXPECT_TRUE(Shown(wanted->redDot));
    // The daily button listens to neither signal sent above and its data wasn't touched, so its
    // dot must still be off.
    EXPECT_FALSE(Shown(daily->redDot));
}

}  // namespace
