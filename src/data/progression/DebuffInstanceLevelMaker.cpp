/*
 * Turns one level row into a playable level: a background, the enemy waves and the debuffs. Create
 * passes the row's ratios and limited stock to InstanceLevelTiers, which writes the wave strings
 * straight into the level. A missing background or scaling stage does not stop it; the level is
 * still returned with those fields unfilled.
 */
#include "data/progression/DebuffInstanceLevelMaker.h"

#include "config/DebuffInstanceBuffConfig.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "config/DebuffInstanceStageConfig.h"
#include "config/StageConfig.h"
#include "data/community/CommunityManager.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"

namespace NuvoFramework::Persistent {

namespace {

// Draws without replacement, so no row comes up twice; asking for 3 when 2 rows are allowed
// returns 2. A missing community record counts as level 0.
std::vector<int> DrawDebuffs(int count) {
    const CommunityLocalData* community = CommunityManager::Instance().LocalData();
    const int level = community ? community->CommunityLevel : 0;
    std::vector<int> candidates;
    for (const DebuffInstanceBuffConfig* row : DebuffInstanceBuffConfig::ConfigList())
        if (row->CommunityLevel <= level) candidates.push_back(row->ID);
    std::vector<int> drawn;
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        // The index must stay below the size: with one candidate left the call is (0, 1) and only
        // 0 is valid.
        const int at = RandomHelper::RandomNumber(0, static_cast<int>(candidates.size()));
        drawn.push_back(candidates[at]);
        candidates.erase(candidates.begin() + at);
    }
    return drawn;
}

}  // namespace

namespace DebuffInstanceLevelMaker {

std::string DrawBackground(const DebuffInstanceCandidates& candidates) { return candidates.DrawBackground(); }

DebuffInstanceLevelData Create(const DebuffInstanceLevelConfig& row, const DebuffInstanceCandidates& candidates) {
    DebuffInstanceLevelData level;
    level.id = row.ID;
    level.isComplete = false;
    level.bgPath = DrawBackground(candidates);
    if (level.bgPath.empty()) Log::ErrorF("减益副本关卡 {0}: 没有已通关的主线关卡可选背景", row.ID);

    const DebuffInstanceStageConfig* stage = nullptr;
    if (candidates.scalingStage) {
        level.stageId = candidates.scalingStage->ID;
        stage = DebuffInstanceStageConfig::GetConfigByID(level.stageId);
    }
    if (stage) {
        const InstanceLevelScale scale{row.ID, row.HpRatio, row.AttackRatio, row.LimitedSoldierId,
                                       row.LimitedSoldierNum};
        InstanceLevelTiers::Fill(scale, *stage, candidates, "减益副本").WriteTo(level);
    }
    level.buffIds = DrawDebuffs(row.BuffNum);
    return level;
}

}  // namespace DebuffInstanceLevelMaker

}  // namespace NuvoFramework::Persistent
