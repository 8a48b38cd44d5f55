/*
 * Gives three modes the house defence minimum that each reads from its own field of the common
 * data, and starts the house at scene ready for the miner and skill preview modes.
 */
#include "battle/level/BattleLevelData.h"
#include "battle/modes/debuff/DebuffInstanceBattleHouseMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleHouseMgr.h"
#include "battle/modes/miner/MinerBattleHouseMgr.h"
#include "battle/modes/preview/SkillPreviewBattleHouseMgr.h"
#include "data/CommonData.h"
#include "data/progression/MinerBattleData.h"

int DebuffInstanceBattleHouseMgr::HouseDefensiveMin(const CommonData& common) const {
    return common.DebuffInstanceHouseDefensiveMin;
}
int ExpeditionInstanceBattleHouseMgr::HouseDefensiveMin(const CommonData& common) const {
    return common.ExpeditionInstanceHouseDefensiveMin;
}
int MinerBattleHouseMgr::HouseDefensiveMin(const CommonData& common) const { return common.MinerHouseDefensiveMin; }

void MinerBattleHouseMgr::OnSceneReadyEnd(MsgArgs*) {
    std::int64_t stored = 0;
    // The pointer form of any_cast yields null for another type instead of throwing, so without a
    // miner run in customData stored stays 0 and the house still starts.
    if (const auto data = Description())
        if (const auto* run = std::any_cast<std::shared_ptr<MinerBattleData>>(&data->customData); run && *run)
            stored = (*run)->HouseHp;
    IniteHouse(stored, BuffedHouseHp(HouseHp()));
    ApplyHouseBuffs();
    if (Contr) Contr->FirstBuffRefresh(false);
}

void SkillPreviewBattleHouseMgr::OnSceneReadyEnd(MsgArgs*) {
    const std::int64_t h = HouseHp();
    IniteHouse(h, h);
}
