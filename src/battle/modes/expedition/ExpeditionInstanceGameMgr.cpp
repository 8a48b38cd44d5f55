/*
 * Fills in the expedition battle's steps on top of the shared instance manager. TakeLevel pulls
 * the map point's level out of the battle description. ReadyStartBuff then hands out the usual
 * pre-battle buffs, followed by those gathered on the map, which come from the expedition's saved
 * data and not from the level.
 */
#include "battle/modes/expedition/ExpeditionInstanceGameMgr.h"

#include <any>
#include <string>

#include "battle/level/BattleLevelData.h"
#include "battle/modes/PreBattleBuffs.h"
#include "config/ExpeditionBuffConfig.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"

void ExpeditionInstanceGameMgr::TakeLevel() {
    curLevelData.reset();
    if (!battleLevelData) return;
    if (const auto* level = std::any_cast<std::shared_ptr<ExpeditionInstanceLevelData>>(&battleLevelData->customData))
        curLevelData = *level;
}

void ExpeditionInstanceGameMgr::ReadyStartBuff() {
    if (!battleLevelData) return;
    PreBattleBuffs::Ready(Sides(), *battleLevelData, false, true);
    // A copy: the record may be replaced while the buffs are handed out.
    const auto buffs = ExpeditionInstanceManager::Instance().Data().BuffList;
    for (const ItemIDNum& entry : buffs) {
        const ExpeditionBuffConfig* row = Formula::GetConfig(ExpeditionBuffConfig::ConfigDic(), entry.ID);
        if (!row) {
            Log::Error(std::string(Owner()) + ": the expedition's buff " + std::to_string(entry.ID) + " has no row",
                       LogColor::red);
            // An unknown buff costs only itself; the later entries are still handed out.
            continue;
        }
        // The gathered count serves as the buff's level: the entry {12, 2} records buff 12 at
        // level 2.
        SendBuff(entry.ID, entry.Num, row->BuffFrom, -1);
    }
}

void ExpeditionInstanceGameMgr::SendBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    PreBattleBuffs::Send(Sides(), battleLevelData.get(), aBuffID, aLevel, aFrom, ofID, false, true);
}
