#pragma once
#include <map>
#include <optional>
#include <vector>

#include "config/AchievementType.h"
#include "data/BaseFuncManager.h"
#include "data/tasks/Achievement.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the achievements.
struct AchievementLocalData : LocalDataRecord<AchievementLocalData> {
    using Self = AchievementLocalData;
    /// One per table row, in table order at creation.
    std::vector<Achievement> AchievementList;
    /// Set for accounts created with the feature; others never see achievements.
    bool unlocked = false;
    HD_JSON_FIELDS(HD_JSON_FIELD(AchievementList), HD_JSON_FIELD(unlocked))
};

/// Achievements grouped in chapters: achievement events advance them under their
/// condition rule, and new ones start from what the game state already shows. Main
/// thread only; events before the first set-up (once every manager is installed) are
/// not counted.
class AchievementManager : public BaseFuncManager<AchievementManager, AchievementLocalData> {
public:
    /// Raised with every event that reaches the achievements, before they count it.
    engine::Delegate<void(AchievementType, const std::vector<int>&)> Triggered;
    /// Raised after the set-up and when an achievement completes.
    engine::Delegate<void()> OnAchievementDataChanged;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override;
    /// Open achievements take the starting progress the game state shows now, where it
    /// is more than they counted.
    void UpVersion() override;

    /// Element 0 is the increment, the rest the condition arguments.
    void TriggerAchievementTask(AchievementType type, const std::vector<int>& args);
    /// The feature is visible: an account made with it, every bonus task claimed and a
    /// chapter left to play.
    bool Unlock();
    /// Adds the starting progress from the game state to each listed achievement (ids
    /// into the record); achievements that count only in their chapter get none.
    void InitAchieveProgress(const std::vector<int>& achievementIds);

    /// The current chapter's achievements in display order; empty when every one is
    /// claimed. The pointers are valid until the record changes.
    std::vector<Achievement*> CurChapterList();
    /// The current chapter holds a complete, unclaimed achievement.
    bool HasReward();
    /// Marks a complete, unclaimed achievement claimed; false (nothing raised) otherwise.
    bool ClaimAchievment(Achievement& achievement);
    /// Complete unclaimed first, then by `Order`, claimed last.
    static void SortList(std::vector<Achievement*>& achievements);

private:
    void Init();
    void OnBonusTaskEnd(MsgArgs*) { Init(); }
    /// The first chapter, ascending, with an achievement not both complete and claimed.
    std::optional<int> CurChapter();
    /// The consumer's check: the condition on `args` (condition arguments only), then the
    /// increment. True when the achievement has just completed.
    bool Check(Achievement& achievement, int amount, const std::vector<int>& args);
    Achievement* Find(int id);

    /// Type to positions in `AchievementList`; none until the set-up built it.
    std::optional<std::map<int, std::vector<std::size_t>>> m_achievementDic;
    /// The current chapter, cached until an achievement completes; outer none: not computed.
    std::optional<std::optional<int>> curChapterCache;
    MsgManager::Handler bonusTaskHandler = MsgManager::MsgDelegate::Bind(this, &AchievementManager::OnBonusTaskEnd);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::AchievementLocalData;
using NuvoFramework::Persistent::AchievementManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::AchievementManager);
