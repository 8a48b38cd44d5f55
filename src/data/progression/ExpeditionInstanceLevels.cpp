// The expedition's generated battles: enemies drawn from the cleared main stages.
#include "config/ExpeditionInstanceLevelConfig.h"
#include "config/ExpeditionInstanceStageConfig.h"
#include "config/StageConfig.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/InstanceLevelTiers.h"
#include "data/progression/MainLevelManager.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

// Builds the level in three steps: the layer picks the row, the main-stage progress picks the
// candidates, and the scaling stage picks the numbers the tiers are filled with. Null comes back
// only when the layer has no row. Each call draws again, so a level that must stay the same has to
// be kept by the caller, as GetLevelData does.
std::shared_ptr<ExpeditionInstanceLevelData> ExpeditionInstanceManager::CreateLevelData(int levelIndex) {
    const ExpeditionInstanceLevelConfig* row = ExpeditionInstanceLevelConfig::RowForLayer(levelIndex);
    if (!row) {
        Log::ErrorF("ExpeditionInstanceManager: no level row for map row {0}", levelIndex);
        return nullptr;
    }
    auto level = std::make_shared<ExpeditionInstanceLevelData>();
    level->id = row->ID;
    // Before any clear the very first stage stands in, so a level always has enemies.
    const InstanceLevelCandidates candidates = InstanceLevelCandidates::FromProgress(true);
    level->bgPath = candidates.DrawBackground();
    // An empty background is logged but does not stop the level from being made.
    if (level->bgPath.empty()) Log::ErrorF("远征副本关卡 {0}: 没有已通关的主线关卡可选背景", row->ID);
    const ExpeditionInstanceStageConfig* stage = nullptr;
    if (candidates.scalingStage) {
        level->stageId = candidates.scalingStage->ID;
        stage = ExpeditionInstanceStageConfig::GetConfigByID(level->stageId);
    }
    // Without a stage row the level is still returned, with its id and background but with no
    // tiers written to it.
    if (stage) {
        const InstanceLevelScale scale{row->ID, row->HpRatio, row->AttackRatio, row->LimitedSoldierId,
                                       row->LimitedSoldierNum};
        InstanceLevelTiers::Fill(scale, *stage, candidates, "远征副本").WriteTo(*level);
    }
    return level;
}

const ExpeditionInstanceStageConfig* ExpeditionInstanceManager::GetExpeditionInstanceStageConfig() {
    const MainLevelManager& main = MainLevelManager::Instance();
    if (!main.LocalData() || main.CurStage() == -1) return nullptr;
    const auto& chapters = main.StagePharsedData;
    const int index = main.CurChapterIndex();
    const StageConfig* stage = nullptr;
    if (const auto current = chapters.find(main.CurChapter()); current != chapters.end()) {
        const auto& rows = current->second;
        // The index counts from 1 within the chapter's rows, so at stage 100002 index 1 gives
        // rows[0], stage 100001, the one just cleared.
        if (index >= 1 && static_cast<std::size_t>(index - 1) < rows.size()) {
            stage = rows[index - 1];
        } else if (index < 1) {
            // On the first stage of a chapter the last cleared stage is the end of the chapter
            // before: at 100201 this finds 100105.
            const auto previous = chapters.find(main.CurChapter() - 1);
            if (previous != chapters.end() && !previous->second.empty()) stage = previous->second.back();
            // Nothing cleared at all: the first stage, as the generator uses it.
            else if (!rows.empty()) stage = rows.front();
        }
    }
    return stage ? ExpeditionInstanceStageConfig::GetConfigByID(stage->ID) : nullptr;
}

}  // namespace NuvoFramework::Persistent
