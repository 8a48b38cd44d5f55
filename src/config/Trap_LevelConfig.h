#pragma once
#include <string>

#include "config/ConfigRow.h"

/// One level of a trap; its id is trap id * 100 + level (`LevelId`), level 0 being the
/// trap not built yet (its `Cost` builds it).
struct Trap_LevelConfig : ConfigRow<Trap_LevelConfig> {
    int ID = 0;
    std::string Icon;
    int Name = 0;
    int Des = 0;
    int UnlockLevel = 0;
    int Cost = 0;
    int Attack = 0;
    int TrapStar = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The id of level `level` of trap `trapId`.
    static constexpr int LevelId(int trapId, int level) { return trapId * 100 + level; }
    /// The trap and the level a level id stands for.
    static constexpr int TrapOf(int levelId) { return levelId / 100; }
    static constexpr int LevelOf(int levelId) { return levelId % 100; }
};

extern template class ConfigRow<Trap_LevelConfig>;
