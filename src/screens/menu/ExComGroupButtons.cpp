/*
 * Implements the entry buttons that stand for a whole group, each summing up several data managers
 * in one red dot or one countdown. SetExCom registers the tap action and the data sources, and the
 * buttons with a dot then paint it once. Every repaint asks the managers again instead of keeping
 * state, so it does not matter which event caused it. Countdowns are written from the frame
 * handler, so their text first appears on the frame after SetExCom.
 */
#include "screens/menu/ExComGroupButtons.h"

#include <algorithm>
#include <cstdint>

#include "data/account/AccountManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/offers/GrowPackManager.h"
#include "data/offers/PassRewardsManager.h"
#include "data/progression/WantedTaskManager.h"
#include "data/shop/WeekSignManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/TimeTools.h"
#include "ui/widgets/ExComParts.h"

// The action is kept in onClicked and looked up at each tap, so replacing that member later takes
// effect without a new listener. The base gets no argument function, so the report's last field is
// empty.
void ExComGroupButton::ListenClick(const char* alias, const char* assetsName, std::function<void()> action) {
    onClicked = std::move(action);
    ExComDockButton::ListenClick(alias, assetsName, nullptr, [this] {
        if (onClicked) onClicked();
    });
}

ExComButton_Daily::ExComButton_Daily(engine::UiRect* root) : ExComGroupButton(root, "Image_Daily/_redDaily") {}
std::unique_ptr<ExComButton_Daily> ExComButton_Daily::CreateInstance() { return ExComParts::Create<ExComButton_Daily>(); }
void ExComButton_Daily::SetExCom(std::function<void()> action) {
    ListenClick("GroupDailyEntry", AssetsName, std::move(action));
    // Either source of the dot can change through these messages, and one Refresh covers both.
    for (int msg : {BattleMsg::EndDailyTask, BattleMsg::GetDailyTask, BattleMsg::GetTaskActiveTask, BattleMsg::WeekSingn})
        ListenMsg(msg, [this] { Refresh(); });
    Refresh();
}
void ExComButton_Daily::Refresh() {
    ShowRed(WeekSignManager::Instance().IsRed() || TaskDataManager::Instance().RedDaliiyTask());
}

ExComButton_Challenge::ExComButton_Challenge(engine::UiRect* root)
    : ExComGroupButton(root, "Image_Challenge/_redChallenge") {}
std::unique_ptr<ExComButton_Challenge> ExComButton_Challenge::CreateInstance() {
    return ExComParts::Create<ExComButton_Challenge>();
}
void ExComButton_Challenge::SetExCom(std::function<void()> action) {
    ListenClick("GroupChallengeEntry", AssetsName, std::move(action));
    // Three sources feed this dot: bonus tasks announce changes on the message bus, bounties and
    // achievements through their own delegates. A source added to Paint needs its subscription
    // here too.
    for (int msg : {BattleMsg::EndBonusTask, BattleMsg::GetBonusTask}) ListenMsg(msg, [this] { Paint(); });
    Listen(WantedTaskManager::Instance().OnTaskDataChanged, [this] { Paint(); });
    Listen(AchievementManager::Instance().OnAchievementDataChanged, [this] { Paint(); });
    Paint();
}
void ExComButton_Challenge::Paint() {
    AchievementManager& achievements = AchievementManager::Instance();
    // An achievement reward counts only while the feature is unlocked; otherwise the dot would
    // point to something the player cannot reach.
    ShowRed(TaskDataManager::Instance().IsBonusRed() || WantedTaskManager::Instance().HasRewards() ||
            (achievements.Unlock() && achievements.HasReward()));
}

ExComButton_Fund::ExComButton_Fund(engine::UiRect* root) : ExComGroupButton(root, "Image_Fund/_redFund") {}
std::unique_ptr<ExComButton_Fund> ExComButton_Fund::CreateInstance() { return ExComParts::Create<ExComButton_Fund>(); }
void ExComButton_Fund::SetExCom(std::function<void()> action) {
    ListenClick("GroupFundEntry", AssetsName, std::move(action));
    Listen(PassRewardsManager::Instance().OnPassRewardDataChanged, [this] { Refresh(); });
    Refresh();
}
void ExComButton_Fund::Refresh() {
    const PassRewardsManager& passes = PassRewardsManager::Instance();
    bool red = false;
    // Passes 1 and 2 share this dot. A locked pass is left out even if it has unclaimed rewards,
    // and once one pass qualifies the other is not asked.
    for (int pass : {1, 2}) red = red || (passes.IsChapterUnlock(pass) && passes.HasPassRewardUnclaim(pass));
    ShowRed(red);
}

// The empty path means this button has no red dot; it shows only the countdown.
ExComButton_TimeLimitPack::ExComButton_TimeLimitPack(engine::UiRect* root) : ExComGroupButton(root, "") {
    text_PackTimer = ExComParts::Child<engine::Text>(root, "Text_PackTimer");
}
std::unique_ptr<ExComButton_TimeLimitPack> ExComButton_TimeLimitPack::CreateInstance() {
    return ExComParts::Create<ExComButton_TimeLimitPack>();
}
void ExComButton_TimeLimitPack::SetExCom(std::function<void()> action) {
    ListenClick("GroupTimeLimitPackEntry", AssetsName, std::move(action));
    ListenFrame([this] { Tick(); });
}
void ExComButton_TimeLimitPack::Tick() {
    const GrowPackManager& packs = GrowPackManager::Instance();
    const std::int64_t t = Remaining(packs.ActiveChapterPackList(), packs.ActiveResoucePackList(), TimeTools::GetTimeStamp());
    SetText(text_PackTimer, TimeTools::GetTimeWithFreeFormat1_Second(t));
}

// Takes the time as a parameter, so the result depends on nothing but its arguments. Only the
// front pack of each list is read, so the order of the lists decides which packs count. With no
// pack at all the result is 0.
std::int64_t ExComButton_TimeLimitPack::Remaining(const GrowPackManager::PackList& chapter,
                                                  const GrowPackManager::PackList& resource, std::int64_t now) {
    std::int64_t t = 0;
    if (!chapter.empty() && chapter.front()) t = chapter.front()->EndTime() - now;
    if (!resource.empty() && resource.front()) {
        const std::int64_t r = resource.front()->EndTime() - now;
        // Zero doubles as "no chapter pack". With ends at now + 50 and now + 20, t is 50 and r is
        // 20, so 20 wins; with a chapter end of exactly now, t is 0 and the resource's time is
        // taken.
        if (t == 0 || r < t) t = r;
    }
    return t;
}

ExComButton_Activity::ExComButton_Activity(engine::UiRect* root)
    : ExComGroupButton(root, "Img_Activity/_redActivity") {
    text_ActivityTimer = ExComParts::Child<engine::Text>(root, "Text_ActivityTimer");
}
std::unique_ptr<ExComButton_Activity> ExComButton_Activity::CreateInstance() {
    return ExComParts::Create<ExComButton_Activity>();
}
void ExComButton_Activity::SetExCom(std::function<void()> action) {
    ListenClick("GroupActivityEntry", AssetsName, std::move(action));
    ZarnetActivityManager& activities = ZarnetActivityManager::Instance();
    ListenFrame([this] { Tick(); });
    Listen(AccountManager::Instance().OnNewDay, [this] { Refresh(); });
    Listen(activities.OnActivityDataListChanged, [this] { Refresh(); });
    // Unlike the button of a single activity, this one repaints for any activity, because its dot
    // covers the whole list.
    Listen(activities.OnActivityStateChanged, [this](ZarnetActivity&) { Refresh(); });
    Refresh();
}
void ExComButton_Activity::Refresh() {
    const ZarnetActivityManager::CombinationList& list = ZarnetActivityManager::Instance().CombinationActivityList();
    // One claimable activity is enough, and null entries are passed over.
    ShowRed(std::any_of(list.begin(), list.end(), [](const auto& a) { return a && a->HasRewardUnClaim(); }));
}
void ExComButton_Activity::Tick() {
    const ZarnetActivityManager::CombinationList& list = ZarnetActivityManager::Instance().CombinationActivityList();
    // Only the front entry is read, so the soonest end is shown only as long as the manager keeps
    // the list ordered by end time. An empty list gives an end of 0, which the clamp below turns
    // into a remainder of 0.
    const std::int64_t end = list.empty() || !list.front() ? 0 : list.front()->endTime;
    const std::int64_t remaining = std::max<std::int64_t>(end - TimeTools::GetTimeStamp(), 0);
    SetText(text_ActivityTimer, TimeTools::GetTimeWithFreeFormat1_Second(remaining));
}
