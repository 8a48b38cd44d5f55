#pragma once
#include <string>

#include "config/ConfigRow.h"
#include "config/EnemyWaveColumns.h"

/// One main stage: names and art, its enemy waves, costs, rewards and the per-stage values of
/// side features. Its id is 100000 + (chapter - 1) * 100 + index; the last row with a chapter
/// of 1 or more is the end marker, alone in its chapter.
struct StageConfig : ConfigRow<StageConfig>, EnemyWaveColumns {
    int ID = 0;
    int StageName = 0;
    int Name = 0;
    std::string UIBG;
    std::string BG;
    std::string Icon;
    int Des = 0;
    config::IntIntMap Reward;
    int Cost = 0;
    int MoppingCost = 0;
    int MoppingID1 = 0;
    int MoppingID2 = 0;
    config::IntIntMap SweepsReward;
    config::IntList StageExhibitionSoldier;
    int StageExhibitionBOSS = 0;
    int IsBossLevel = 0;
    int Chapter = 0;
    int SellGoods = 0;
    config::IntList DropID;
    int PropStarProb = 0;
    int QiHuoBasePrice = 0;
    int ReBattlePower = 0;
    int BuyFrag = 0;
    int Suanming = 0;
    int ItemMakeUp100 = 0;
    int ItemMakeUp103 = 0;
    int ItemMakeUp101 = 0;
    int Buy106 = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The chapter a stage id encodes (from 1).
    static constexpr int ChapterOfId(int id) { return id / 100 - id / 100000 * 1000 + 1; }
    /// The position within its chapter that a stage id encodes (from 1).
    static constexpr int IndexOfId(int id) { return id % 100; }
    /// "chapter-index", the stage's label shown to the player ("2-1" for 100101).
    static std::string StageLabel(int id);
    /// The last row whose `Chapter` is 1 or more; null when there is none.
    static StageConfig* EndMarker();
};

extern template class ConfigRow<StageConfig>;
