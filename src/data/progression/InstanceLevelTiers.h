#pragma once
#include <string>
#include <string_view>
#include <vector>

struct InstanceStageColumns;
struct StageConfig;

namespace NuvoFramework::Persistent {

/// What the cleared main stages offer a generated instance level: backgrounds, enemies
/// and bosses (each once, in order of first appearance) and the stage that scales it.
struct InstanceLevelCandidates {
    std::vector<std::string> backgrounds;
    std::vector<std::string> enemies;
    std::vector<std::string> bosses;
    /// The last cleared main stage; null before the first clear.
    const StageConfig* scalingStage = nullptr;

    /// From the main-level progress: every stage of the chapters before the current one,
    /// then the cleared stages of the current one. With `firstStageWhenNoneCleared`, the
    /// very first main stage stands in for the cleared stages while none is. Without a
    /// finished chapter the boss is "6001".
    static InstanceLevelCandidates FromProgress(bool firstStageWhenNoneCleared = false);
    /// A background is used as a template path: only the cleared stages' own entries
    /// of the form "SceneMain/Stage/Stage<digits>" pass.
    bool IsBackground(const std::string& path) const;
    /// A uniformly drawn background; "" when there is none.
    std::string DrawBackground() const;
};

/// One tier's enemy ids, counts, attacks and HP, each joined by ",".
struct InstanceLevelTier {
    std::string ids, nums, attacks, hps;
    void Append(int id, int count, int attack, int hp);
};

/// What a level row gives the fill; the lists are the row's own and must outlive it.
struct InstanceLevelScale {
    int levelId = 0;
    float hpRatio = 0;
    float attackRatio = 0;
    /// Enemies with a stock, and the stock of each for the whole level (a missing stock is 0).
    const std::vector<int>& limitedIds;
    const std::vector<int>& limitedNums;
};

/// The four enemy tiers of a generated level (normal, middle, senior, boss).
struct InstanceLevelTiers {
    InstanceLevelTier nor, mid, senior, boss;

    /// Fills the tiers from the candidates, each up to its HP-weight budget of `stage`;
    /// the first three share one enemy list and one stock. Every draw comes from the
    /// shared random source. A tier without candidates logs "CreateLevel failed in
    /// CreateSoldier" and stays empty; an unusable candidate is logged under `mode` and
    /// skipped.
    static InstanceLevelTiers Fill(const InstanceLevelScale& row, const InstanceStageColumns& stage,
                                   const InstanceLevelCandidates& candidates, std::string_view mode);

    /// Writes the sixteen joined lists into a level record with the usual field names.
    template <class Level>
    void WriteTo(Level& level) const {
        Write(nor, level.norEnemyIDList, level.norEnemyNumList, level.norEnemyAttackList, level.norEnemyHpList);
        Write(mid, level.midEnemyIDList, level.midEnemyNumList, level.midEnemyAttackList, level.midEnemyHpList);
        Write(senior, level.seniorEnemyIDList, level.seniorEnemyNumList, level.seniorEnemyAttackList,
              level.seniorEnemyHpList);
        Write(boss, level.bossEnemyIDList, level.bossEnemyNumList, level.bossEnemyAttackList, level.bossEnemyHpList);
    }

private:
    static void Write(const InstanceLevelTier& tier, std::string& ids, std::string& nums, std::string& attacks,
                      std::string& hps) {
        ids = tier.ids;
        nums = tier.nums;
        attacks = tier.attacks;
        hps = tier.hps;
    }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::InstanceLevelCandidates;
using NuvoFramework::Persistent::InstanceLevelScale;
using NuvoFramework::Persistent::InstanceLevelTier;
using NuvoFramework::Persistent::InstanceLevelTiers;
