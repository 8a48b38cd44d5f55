/*
 * Fills in the debuff battle's steps on top of the shared instance manager. TakeLevel pulls the
 * generated level out of the battle description; the background and buff steps read curLevelData,
 * so they depend on it having run. Buffs reach this mode's sides through PreBattleBuffs.
 */
#include "battle/modes/debuff/DebuffInstanceGameMgr.h"

#include <any>

#include "battle/level/BattleLevelData.h"
#include "battle/modes/PreBattleBuffs.h"
#include "config/DebuffInstanceBuffConfig.h"
#include "data/progression/DebuffInstanceLevelMaker.h"
#include "framework/Log.h"

void DebuffInstanceGameMgr::TakeLevel() {
    curLevelData.reset();
    if (!battleLevelData) return;
    // The pointer form of any_cast yields null for another type instead of throwing, so
    // curLevelData then stays empty.
    if (const auto* level = std::any_cast<std::shared_ptr<DebuffInstanceLevelData>>(&battleLevelData->customData))
        curLevelData = *level;
}

std::string DebuffInstanceGameMgr::LevelBackground() {
    std::string bg = curLevelData ? curLevelData->bgPath : std::string();
    // The path comes from the save record: only a cleared stage's own background is loaded.
    if (!bg.empty() && !DebuffInstanceCandidates::FromProgress().IsBackground(bg)) {
        Log::Error(std::string(Owner()) + ": background \"" + bg + "\" is no cleared stage's, none placed",
                   LogColor::red);
        bg.clear();
    }
    return bg;
}

void DebuffInstanceGameMgr::ReadyStartBuff() {
    if (!battleLevelData) return;
    PreBattleBuffs::Ready(Sides(), *battleLevelData, false);
    if (!curLevelData) return;
    // A level's debuffs are at the level's own id, the deeper the harder.
    for (int buffId : curLevelData->buffIds) {
        const DebuffInstanceBuffConfig* row = DebuffInstanceBuffConfig::GetConfigByID(buffId);
        // A buff without a row is skipped; on level id 3, buff 3007 is recorded at level 3.
        if (row) SendBuff(buffId, curLevelData->id, row->BuffFrom, -1);
    }
}

void DebuffInstanceGameMgr::SendBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    PreBattleBuffs::Send(Sides(), battleLevelData.get(), aBuffID, aLevel, aFrom, ofID, false);
}
