/*
 * Sends an attribution event the first time a tracked stage is entered. The whole table is tried
 * against the current stage, and a function record per stage remembers that its event went out.
 */
#include <fmt/format.h>

#include "battle/modes/main/MainGameMgr.h"
#include "data/account/FuncRecordManager.h"
#include "data/progression/MainLevelManager.h"
#include "platform/SdkStatisticManager.h"

namespace {

/// The stages whose first entry is an attribution event: one token for iOS, one for the rest.
struct TrackedStage {
    int levelId;
    const char* iosToken;
    const char* gpToken;
};
constexpr TrackedStage kTrackedStages[] = {
    {100005, "zqa131", "zqa132"}, {100108, "zqa133", "zqa134"}, {100205, "zqa135", "zqa136"},
    {100208, "zqa137", "zqa138"}, {100302, "zqa139", "zqa140"}, {100308, "zqa141", "zqa142"},
    {100401, "zqa143", "zqa144"}, {100405, "zqa145", "zqa146"}, {100408, "zqa147", "zqa148"},
    {100508, "zqa149", "zqa150"}, {100608, "zqa151", "zqa152"},
};

}  // namespace

void MainGameMgr::TrackAllEnterMainLevelByAdjust() {
    for (const TrackedStage& stage : kTrackedStages)
        TrackEnterMainLevelByAdjust(stage.levelId, stage.iosToken, stage.gpToken);
}

void MainGameMgr::TrackEnterMainLevelByAdjust(int levelId, const char* iosToken, const char* gpToken) {
    if (!CurStageConfig || CurStageConfig->ID != levelId) return;
    // Stage 100108 in chapter 2 gives "Level_2-8": the chapter comes from the level manager, the
    // number from the id's last two digits.
    const std::string key =
        fmt::format("Level_{0}-{1}", MainLevelManager::Instance().GetChapterID(levelId), levelId % 100);
    FuncRecordManager& records = FuncRecordManager::Instance();
    if (records.GetFuncNum(key) != 0) return;
    // Both tokens go along, and the choice by platform is made behind this call. The record is
    // written afterwards, so later entries stop at the check above.
    SdkStatisticManager::Instance().Attribution(iosToken, gpToken);
    records.SetFuncNum(key, 1);
}
