#pragma once
#include <cstdint>

#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the main stages; its members come with the feature.
struct MainLevelLocalData : LocalDataRecord<MainLevelLocalData> {
    using Self = MainLevelLocalData;
    /// The current main stage id; 0 before any.
    int currentStage = 0;
    /// Recorded stage clears.
    int LevelNum = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(currentStage), HD_JSON_FIELD(LevelNum))
};

class MainLevelManager : public MinimalFuncManager<MainLevelManager, MainLevelLocalData> {
public:
    /// The next main stage to play; 0 while no record is loaded.
    int CurStage() const { return LocalData() ? LocalData()->currentStage : 0; }
    /// The saved count of main stage clears; 0 while no record is loaded.
    int LevelNum() const { return LocalData() ? LocalData()->LevelNum : 0; }
    /// The chapter of the current stage; 0 while the stage has no row.
    int curChapter() const;
    /// The power of the roles on battle sites and of the placed traps.
    std::int64_t BattlePowerAll() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MainLevelLocalData;
using NuvoFramework::Persistent::MainLevelManager;
