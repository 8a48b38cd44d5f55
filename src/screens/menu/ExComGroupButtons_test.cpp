/*
 * Checks the group entry buttons against real manager data: what lights the dots, what a tap does
 * and which end a countdown shows. Most tests write straight into the managers' local data, which
 * notifies nobody, and then raise the event or message by hand, so they also prove that the button
 * subscribed to it. Countdown texts need a played frame before they can be read, since only the
 * frame handler writes them.
 */
#include "screens/menu/ExComGroupButtons.h"

#include <gtest/gtest.h>

#include "config/AchievementTaskConfig.h"
#include "config/BonusTaskConfig.h"
#include "data/offers/GrowPackTest.h"
#include "data/shop/WeekSignManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/menu/MenuButtonsTest.h"

namespace {

class ExComGroupButtonsTest : public MenuButtonsTest {};

std::shared_ptr<GrowPack> Pack(std::int64_t endTime) { return PackEndingAt(endTime); }

TEST_F(ExComGroupButtonsTest, TheChallengeDotSumsBonusWantedAndUnlockedAchievements) {
    auto button = ExComButton_Challenge::CreateInstance();
    ASSERT_TRUE(button);
    button->SetExCom();
    Open(TaskDataManager::bonusTaskFuncID);
    const BonusTaskConfig* bonus = BonusTaskConfig::ConfigList().front();
    const AchievementTaskConfig* achievement = AchievementTaskConfig::ConfigList().front();
    AchievementLocalData& achievements = *AchievementManager::Instance().LocalData();
    // Stays at its target through all the cases, so the last two differ only in whether the
    // feature is unlocked.
    achievements.AchievementList = {Achievement{achievement->ID, achievement->Target, false}};
    TaskDataLocalData& tasks = *TaskDataManager::Instance().LocalData();
    struct Case {
        const char* name;
        bool bonusDone, wantedDone, achievementsUnlocked, red;
    } cases[] = {
        {"bonus task done", true, false, false, true},
        {"bounty done", false, true, false, true},
        {"achievement done, feature not unlocked", false, false, false, false},
        {"achievement done and unlocked", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tasks.BonusTaskDic.clear();
        // Progress equal to AllPro makes the task finished but not yet claimed.
        if (c.bonusDone) tasks.BonusTaskDic[bonus->ID] = TaskData{bonus->ID, bonus->AllPro};
        // Achievements show once every bonus task is claimed.
        tasks.BonusTaskGetPro = c.achievementsUnlocked ? static_cast<int>(BonusTaskConfig::ConfigList().size()) : 0;
        achievements.unlocked = c.achievementsUnlocked;
        WantedTaskManager::Instance().LocalData()->completeTasks.clear();
        if (c.wantedDone) WantedTaskManager::Instance().LocalData()->completeTasks.push_back(1);
        // Raising the bounty event alone is enough for every case, because one paint reads all
        // three sources again.
        WantedTaskManager::Instance().OnTaskDataChanged.Invoke();
        EXPECT_EQ(Shown(button->redDot), c.red);
    }
}

TEST_F(ExComGroupButtonsTest, TheDailyDotRepaintsOnTheSignInMessageAndATapRunsTheAction) {
    int folds = 0;
    auto button = ExComButton_Daily::CreateInstance();
    ASSERT_TRUE(button);
    button->SetExCom([&] { ++folds; });
    button->button_self->Press();
    EXPECT_EQ(folds, 1);
    EXPECT_EQ(clicks.size(), 1u) << "the statistic goes first";
    // Signed in today: nothing is due until midnight.
    WeekSignManager::Instance().Data().SignDay = 1;
    WeekSignManager::Instance().Data().NextDay0 = TimeTools::GetTimeStamp() + 3600;
    // Changing the data does not repaint; the dot follows only once the message arrives.
    MsgManager::Instance().Broadcast(BattleMsg::WeekSingn);
    EXPECT_FALSE(Shown(button->redDot)) << "no sign-in due and no daily task waiting";
    // One second in the past is enough to make the next sign-in due.
    WeekSignManager::Instance().Data().NextDay0 = TimeTools::GetTimeStamp() - 1;
    MsgManager::Instance().Broadcast(BattleMsg::WeekSingn);
    EXPECT_TRUE(Shown(button->redDot)) << "the next day's sign-in is due";

    // SetExCom without an argument leaves the action empty. The click list is shared by both
    // buttons, so this tap brings it from 1 to 2.
    auto bare = ExComButton_Fund::CreateInstance();
    bare->SetExCom();
    bare->button_self->Press();
    EXPECT_EQ(clicks.size(), 2u) << "without an action a tap only reports";
}

TEST_F(ExComGroupButtonsTest, ThePackCountdownShowsTheSoonerEndAndIgnoresAChapterEndOfExactlyNow) {
    // An arbitrary fixed time passed in directly, so these cases do not depend on the clock.
    const std::int64_t now = 1'000'000;
    struct Case {
        const char* name;
        GrowPackManager::PackList chapter, resource;
        std::int64_t shown;
    } cases[] = {
        {"no pack", {}, {}, 0},
        {"chapter only", {Pack(now + 50)}, {}, 50},
        {"resource only", {}, {Pack(now + 70)}, 70},
        {"resource sooner", {Pack(now + 50)}, {Pack(now + 20)}, 20},
        {"chapter sooner", {Pack(now + 20)}, {Pack(now + 50)}, 20},
        {"chapter ends this second", {Pack(now)}, {Pack(now + 50)}, 50},
    };
    // In "resource sooner" the chapter gives 50 and the resource's 20 replaces it. In "chapter
    // ends this second" the chapter gives 0, which reads as no pack, so the resource's 50 is shown
    // although it ends later.
    for (const Case& c : cases) EXPECT_EQ(ExComButton_TimeLimitPack::Remaining(c.chapter, c.resource, now), c.shown) << c.name;

    auto button = ExComButton_TimeLimitPack::CreateInstance();
    ASSERT_TRUE(button);
    // No packs are set up here, so the label has to show zero seconds rather than stay as the
    // template left it.
    button->SetExCom();
    Play(0.1);
    EXPECT_EQ(TextOf(button->text_PackTimer), "0秒");
}

TEST_F(ExComGroupButtonsTest, TheActivityEntryCountsDownToTheSoonestEndAndDotsAnyClaim) {
    // On a whole second, so the frames played never round the clock into the next one.
    TimeTools::SetDateTimeStart(TimeTools::GetTimeStamp());
    auto button = ExComButton_Activity::CreateInstance();
    ASSERT_TRUE(button);
    button->SetExCom();
    Play(0.1);
    EXPECT_EQ(TextOf(button->text_ActivityTimer), "0秒") << "no activity";
    EXPECT_FALSE(Shown(button->redDot));

    // The activity that ends sooner is given second, so taking the first one as passed in would
    // show two hours. The expected text is 90 seconds, that is 1 minute 30.
    SetActivities({Activity(1, 7200), Activity(2, 90)});
    ZarnetActivityManager::Instance().OnActivityDataListChanged.Invoke();
    Play(0.1);
    EXPECT_EQ(TextOf(button->text_ActivityTimer), "1分30秒");
}

}  // namespace
