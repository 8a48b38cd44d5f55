/*
 * Keeps one saved record per achievement row and advances it from game events. Init runs at the
 * end of the data install and again on each bonus-task broadcast: it appends records for new rows,
 * seeds them from the game state and builds the index from type to list positions that events are
 * looked up in. Seeding and events both go through Check, which applies the row's condition and
 * stops at the target. The current chapter is derived from the claims and cached, so a claim or a
 * new set-up has to drop the cache before listeners are told.
 */
#include "data/tasks/AchievementManager.h"

#include <algorithm>
#include <set>

#include "config/AchievementTaskConfig.h"
#include "config/BonusTaskConfig.h"
#include "config/TaskCondition.h"
#include "config/TaskListOrder.h"
#include "data/tasks/TaskDataManager.h"
#include "data/tasks/TaskDesc.h"
#include "data/tasks/TaskGameState.h"
#include "data/tasks/TaskStateEvents.h"
#include "framework/BattleMsg.h"

namespace NuvoFramework::Persistent {

namespace {

// An achievement of this kind counts only while its chapter is the current one.
constexpr int ChapterGated = 1;

}  // namespace

const AchievementTaskConfig* Achievement::Config() const { return AchievementTaskConfig::GetConfigByID(m_id); }

bool Achievement::IsComplete() const {
    const AchievementTaskConfig* row = Config();
    // A record whose row is gone counts as incomplete, so it can be neither completed nor claimed.
    return row && m_progress >= row->Target;
}

int Achievement::Type() const { return TaskDesc::TypeOf(Config()); }
std::string Achievement::ProTargetStr() const { return TaskDesc::ProTargetStrOf(m_progress, Config()); }
float Achievement::ProTarget() const { return TaskDesc::ProTargetOf(m_progress, Config()); }
std::string Achievement::Desc() const { return TaskDesc::DescOf(Config(), false); }

void AchievementManager::Install() {
    // Removing before adding leaves one registration after a repeated install; otherwise one
    // broadcast would run Init twice.
    MsgManager::Instance().UnRegister(BattleMsg::GetBonusTask, bonusTaskHandler);
    MsgManager::Instance().Register(BattleMsg::GetBonusTask, bonusTaskHandler);
    // The set-up reads the other features' state, so it waits until all are installed.
    DataManager::Instance().DataInstallEnd.Remove(this, &AchievementManager::Init);
    DataManager::Instance().DataInstallEnd.Add(this, &AchievementManager::Init);
}

void AchievementManager::Uninstall() {
    MsgManager::Instance().UnRegister(BattleMsg::GetBonusTask, bonusTaskHandler);
    DataManager::Instance().DataInstallEnd.Remove(this, &AchievementManager::Init);
    // Drops the subscribers of other code too; they have to add themselves again after an
    // uninstall.
    OnAchievementDataChanged.Clear();
    // Without the index, events are passed on through Triggered but not counted until Init has run
    // again.
    m_achievementDic.reset();
    curChapterCache.reset();
}

void AchievementManager::FirstIniteData() {
    if (!_localData) return;
    _localData->unlocked = true;
    _localData->SaveFlag();
}

void AchievementManager::Init() {
    if (!_localData) return;
    std::vector<Achievement>& list = _localData->AchievementList;
    const auto& rows = AchievementTaskConfig::ConfigList();
    // A differing count starts a merge by id: held records keep their progress, and those without
    // a row stay in the list. With four records and a table of one known and one new row, one
    // record is added and the list holds five.
    if (list.size() != rows.size()) {
        std::set<int> held;
        for (const Achievement& a : list) held.insert(a.m_id);
        std::vector<int> added;
        for (const AchievementTaskConfig* row : rows) {
            if (held.contains(row->ID)) continue;
            // Growing the list can move its elements, so pointers handed out by CurChapterList
            // must not be kept across a set-up.
            list.push_back({row->ID, 0, false});
            added.push_back(row->ID);
        }
        // Works before the index exists, because it finds the records by id.
        InitAchieveProgress(added);
        _localData->SaveFlag();
        // Positions of the new achievements must reach the index too.
        if (!added.empty()) m_achievementDic.reset();
    }
    // Holds positions rather than pointers, since the list may move when it grows. Records are
    // only appended, so an existing index stays valid when nothing was added.
    if (!m_achievementDic) {
        m_achievementDic.emplace();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (const AchievementTaskConfig* row = list[i].Config()) (*m_achievementDic)[row->TaskTP].push_back(i);
    }
    curChapterCache.reset();
    OnAchievementDataChanged.Invoke();
}

// Needs a loaded record; the caller checks that. The pointer leads into the list and lasts until
// the list grows.
Achievement* AchievementManager::Find(int id) {
    for (Achievement& a : _localData->AchievementList)
        if (a.m_id == id) return &a;
    return nullptr;
}

std::optional<int> AchievementManager::CurChapter() {
    if (!curChapterCache) {
        std::optional<int> lowest;
        for (const Achievement& a : _localData->AchievementList) {
            const AchievementTaskConfig* row = a.Config();
            // A complete but unclaimed achievement still holds its chapter open; a record without
            // a row does not.
            if (!row || (a.IsComplete() && a.m_isClaim)) continue;
            if (!lowest || row->Chapter < *lowest) lowest = row->Chapter;
        }
        // An empty result is cached as well, so a finished run is not scanned again on each call.
        curChapterCache = lowest;
    }
    return *curChapterCache;
}

bool AchievementManager::Unlock() {
    if (!_localData || !_localData->unlocked) return false;
    const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData();
    // A missing task record counts as nothing claimed, which is enough only when the bonus table
    // is empty.
    const int claimed = tasks ? tasks->BonusTaskGetPro : 0;
    if (claimed < static_cast<int>(BonusTaskConfig::ConfigList().size())) return false;
    return CurChapter().has_value();
}

bool AchievementManager::Check(Achievement& achievement, int amount, const std::vector<int>& args) {
    const AchievementTaskConfig* row = achievement.Config();
    // Refusing completed achievements first makes a true result mark the moment of completion, so
    // one achievement is not announced twice. At 12 of 20, an amount of 50 gives 20 and true; a
    // later -5 changes nothing.
    if (!row || achievement.IsComplete() || !row->Passes(args)) return false;
    achievement.m_progress = TaskCondition::AddProgress(achievement.m_progress, amount, row->Target);
    _localData->SaveFlag();
    return achievement.IsComplete();
}

// Adds to the progress a record already holds, so callers pass records that stand at 0.
// Completions are not announced from here.
void AchievementManager::InitAchieveProgress(const std::vector<int>& achievementIds) {
    if (!_localData || achievementIds.empty()) return;
    // Read once, so all listed achievements are seeded from the same state.
    const TaskGameState state = TaskGameState::Read();
    for (int id : achievementIds) {
        Achievement* achievement = Find(id);
        const AchievementTaskConfig* row = achievement ? achievement->Config() : nullptr;
        if (!row || row->UnlockType == ChapterGated) continue;
        for (const auto& e : TaskStateEvents::Build(TaskStateEvents::Consumer::Achievement, row->TaskTP, row->Args, state))
            Check(*achievement, e[0], std::vector<int>(e.begin() + 1, e.end()));
    }
}

void AchievementManager::UpVersion() {
    if (!_localData) return;
    // Recounted from the state, not added to what events already counted of it.
    std::map<int, int> counted;
    for (Achievement& achievement : _localData->AchievementList) {
        // Finished or claimed achievements stay out of the recount and keep their numbers.
        if (achievement.IsComplete() || achievement.m_isClaim) continue;
        counted[achievement.m_id] = achievement.m_progress;
        achievement.m_progress = 0;
    }
    std::vector<int> open;
    for (const auto& [id, progress] : counted) open.push_back(id);
    InitAchieveProgress(open);
    // The larger count wins: 15 held against 13 from the state stays 15, while 5 held becomes 13.
    // This also gives chapter-gated achievements their count back, which was zeroed above and
    // which the seeding skips.
    for (Achievement& achievement : _localData->AchievementList)
        if (auto it = counted.find(achievement.m_id); it != counted.end())
            achievement.m_progress = std::max(achievement.m_progress, it->second);
    if (!open.empty()) _localData->SaveFlag();
}

std::vector<Achievement*> AchievementManager::CurChapterList() {
    std::vector<Achievement*> list;
    if (!_localData) return list;
    const std::optional<int> chapter = CurChapter();
    if (!chapter) return list;
    for (Achievement& a : _localData->AchievementList)
        if (const AchievementTaskConfig* row = a.Config(); row && row->Chapter == *chapter) list.push_back(&a);
    SortList(list);
    return list;
}

bool AchievementManager::HasReward() {
    const std::vector<Achievement*> list = CurChapterList();
    return std::any_of(list.begin(), list.end(), [](const Achievement* a) { return a->IsComplete() && !a->m_isClaim; });
}

bool AchievementManager::ClaimAchievment(Achievement& achievement) {
    if (!_localData || !achievement.IsComplete() || achievement.m_isClaim) return false;
    achievement.m_isClaim = true;
    _localData->SaveFlag();
    // Has to come before the notification, or a listener asking for the current list could still
    // get the finished chapter.
    curChapterCache.reset();
    OnAchievementDataChanged.Invoke();
    return true;
}

void AchievementManager::SortList(std::vector<Achievement*>& achievements) {
    const auto order = [](const Achievement* a) {
        const AchievementTaskConfig* row = a->Config();
        return row ? row->Order : 0;
    };
    const auto key = [&](const Achievement* a) { return TaskListOrder::Key(a->IsComplete(), a->m_isClaim, order(a)); };
    // Stable, so achievements that compare equal keep the order of the record. A missing row sorts
    // with order 0.
    std::stable_sort(achievements.begin(), achievements.end(), [&](const Achievement* a, const Achievement* b) {
        return TaskListOrder::Before(key(a), order(a), key(b), order(b));
    });
}

void AchievementManager::TriggerAchievementTask(AchievementType type, const std::vector<int>& args) {
    Triggered.Invoke(type, args);
    // The empty check protects the reads of element 0 and of the range after it below.
    if (!_localData || !m_achievementDic || args.empty()) return;
    auto it = m_achievementDic->find(static_cast<int>(type));
    if (it == m_achievementDic->end()) return;
    const std::vector<int> condition(args.begin() + 1, args.end());
    std::vector<Achievement>& list = _localData->AchievementList;
    for (std::size_t i : it->second) {
        if (i >= list.size()) continue;
        Achievement& achievement = list[i];
        const AchievementTaskConfig* row = achievement.Config();
        if (!row) continue;
        // Asked anew for each gated row, as the cache may have been dropped earlier in this loop.
        // An empty chapter equals no row's chapter, so nothing gated counts once all is claimed.
        if (row->UnlockType == ChapterGated && !(Unlock() && CurChapter() == row->Chapter)) continue;
        if (!Check(achievement, args[0], condition)) continue;
        curChapterCache.reset();
        OnAchievementDataChanged.Invoke();
    }
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::AchievementManager);
