/*
 * Connects five dock buttons to their features in one pattern. The constructor names the red-dot
 * node, `SetExCom` registers the click and the feature's change signal and then paints once, and
 * each repaint asks the manager for the current state. Sign, daily and bonus tasks hear broadcast
 * messages; wanted tasks and achievements hear their manager's own event. The buttons cache no
 * feature state, so an extra repaint does no harm.
 */
#include "screens/menu/ExComTaskButtons.h"

#include "config/AchievementTaskConfig.h"
#include "data/progression/WantedTaskManager.h"
#include "data/shop/WeekSignManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

namespace {
// Passes no arguments, so these screens aren't told which button opened them. The click handlers
// can call it without a capture because `ScreenPath` is a static constant.
void Open(const char* path) { UIHud::OpenScreen(path); }
}  // namespace

ExComButton_Sign::ExComButton_Sign(engine::UiRect* root) : ExComDockButton(root, "Image_Sign/_redSigin") {}
std::unique_ptr<ExComButton_Sign> ExComButton_Sign::CreateInstance() { return ExComParts::Create<ExComButton_Sign>(); }
void ExComButton_Sign::SetExCom() {
    ListenClick("SignEntry", AssetsName, nullptr, [] { Open(ScreenPath); });
    // The handler captures `this`, so the subscription must not outlive the button.
    ListenMsg(BattleMsg::WeekSingn, [this] { Paint(); });
    Paint();
}
void ExComButton_Sign::Paint() { ShowRed(WeekSignManager::Instance().IsRed()); }

ExComButton_DaliyTask::ExComButton_DaliyTask(engine::UiRect* root)
    : ExComDockButton(root, "Image_DaliyTask/_redDaliyTask") {}
std::unique_ptr<ExComButton_DaliyTask> ExComButton_DaliyTask::CreateInstance() {
    return ExComParts::Create<ExComButton_DaliyTask>();
}
void ExComButton_DaliyTask::SetExCom() {
    ListenClick("DailyTaskEntry", AssetsName, nullptr, [] { Open(ScreenPath); });
    // All three messages lead to the same full repaint, so their order doesn't matter, nor does
    // one action sending several of them.
    for (int msg : {BattleMsg::EndDailyTask, BattleMsg::GetDailyTask, BattleMsg::GetTaskActiveTask})
        ListenMsg(msg, [this] { Refresh(); });
    Refresh();
}
void ExComButton_DaliyTask::Refresh() { ShowRed(TaskDataManager::Instance().RedDaliiyTask()); }

ExComButton_Wanted::ExComButton_Wanted(engine::UiRect* root) : ExComDockButton(root, "Image_Wanted/_redWanted") {}
std::unique_ptr<ExComButton_Wanted> ExComButton_Wanted::CreateInstance() {
    return ExComParts::Create<ExComButton_Wanted>();
}
void ExComButton_Wanted::SetExCom() {
    ListenClick("WantedTaskEntry", AssetsName, nullptr, [] { Open(ScreenPath); });
    // Subscribes to the manager's event rather than a `BattleMsg`, so a broadcast message alone
    // doesn't repaint this button.
    Listen(WantedTaskManager::Instance().OnTaskDataChanged, [this] { Refresh(); });
    Refresh();
}
void ExComButton_Wanted::Refresh() { ShowRed(WantedTaskManager::Instance().HasRewards()); }

ExComButton_BonusTask::ExComButton_BonusTask(engine::UiRect* root)
    : ExComDockButton(root, "Image_BonusTask/_redBonusTask") {}
std::unique_ptr<ExComButton_BonusTask> ExComButton_BonusTask::CreateInstance() {
    return ExComParts::Create<ExComButton_BonusTask>();
}
void ExComButton_BonusTask::SetExCom() {
    ListenClick("BonusTaskEntry", AssetsName, nullptr, [] { Open(ScreenPath); });
    for (int msg : {BattleMsg::EndBonusTask, BattleMsg::GetBonusTask}) ListenMsg(msg, [this] { Refresh(); });
    Refresh();
}
void ExComButton_BonusTask::Refresh() { ShowRed(TaskDataManager::Instance().IsBonusRed()); }

ExComButton_AchieveTask::ExComButton_AchieveTask(engine::UiRect* root)
    : ExComDockButton(root, "Image_AchieveTask/_redAchieveTask") {
    text_AchieveTask = ExComParts::Child<engine::Text>(root, "Image_AchieveTask/Text_AchieveTask");
}
std::unique_ptr<ExComButton_AchieveTask> ExComButton_AchieveTask::CreateInstance() {
    return ExComParts::Create<ExComButton_AchieveTask>();
}
void ExComButton_AchieveTask::SetExCom() {
    ListenClick("AchieveTaskEntry", AssetsName, nullptr, [] { Open(ScreenPath); });
    Listen(AchievementManager::Instance().OnAchievementDataChanged, [this] { Refresh(); });
    // The label is composed text, so it has to be put together again when the language changes;
    // the dot doesn't depend on it.
    ListenLanguage([this] { SetLabel(); });
    Refresh();
}
void ExComButton_AchieveTask::Refresh() {
    // The dot is set independently of the label, so it stays current even when there is no chapter
    // to name.
    ShowRed(AchievementManager::Instance().HasReward());
    SetLabel();
}
void ExComButton_AchieveTask::SetLabel() {
    // The first achievement's row supplies the chapter name for the whole list. The emptiness
    // check must come before `front()`, which is undefined on an empty vector. A missing row is
    // handled like an empty list.
    const std::vector<Achievement*> chapter = AchievementManager::Instance().CurChapterList();
    // With every chapter claimed the label keeps what it showed.
    const AchievementTaskConfig* row = chapter.empty() ? nullptr : chapter.front()->Config();
    if (row) SetText(text_AchieveTask, Formula::GetLanguage(LabelText) + row->ChapterDisplay);
}
