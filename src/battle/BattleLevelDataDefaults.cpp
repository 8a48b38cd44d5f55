/*
 * Picks the group of four callbacks that belongs to a battle mode: enter, success, fail and exit.
 * Of maps the mode to one of six tables that live as static objects inside it, so the returned
 * reference stays valid until the program ends. The callbacks have empty bodies and leave the
 * level data as it was.
 */
#include "battle/BattleLevelDataDefaults.h"

#include "battle/BattleLevelData.h"

// The bodies (progress and statistics events, records, result screens) come with the
// battle callbacks; until then each default only holds its place.
namespace BattleLevelDataDefaults {

void MainOnEnter(BattleLevelData&) {}
void MainOnSuccess(BattleLevelData&) {}
void MainOnFail(BattleLevelData&) {}
void MainOnExit(BattleLevelData&) {}
void DebuffInstanceOnEnter(BattleLevelData&) {}
void DebuffInstanceOnSuccess(BattleLevelData&) {}
void DebuffInstanceOnFail(BattleLevelData&) {}
void DebuffInstanceOnExit(BattleLevelData&) {}
void ExpeditionInstanceOnEnter(BattleLevelData&) {}
void ExpeditionInstanceOnSuccess(BattleLevelData&) {}
void ExpeditionInstanceOnFail(BattleLevelData&) {}
void ExpeditionInstanceOnExit(BattleLevelData&) {}
void MinerOnEnter(BattleLevelData&) {}
void MinerOnSuccess(BattleLevelData&) {}
void MinerOnFail(BattleLevelData&) {}
void MinerOnExit(BattleLevelData&) {}
// Takes a std::any instead of level data, so it has no slot in the four-callback table that Of
// returns for Miner.
void MinerOnCustom(const std::any&) {}
void MinerOnShowExtraUI(BattleLevelData&) {}
void CharFragInstanceOnEnter(BattleLevelData&) {}
void CharFragInstanceOnSuccess(BattleLevelData&) {}
void CharFragInstanceOnFail(BattleLevelData&) {}
void CharFragInstanceOnExit(BattleLevelData&) {}
// Fills all four slots of the preview table, so a caller can invoke them as it does for other
// modes.
void SkillPreviewNothing(BattleLevelData&) {}

const ModeCallbacks& Of(BattleTP mode) {
    // Each table is built on the first call to Of. The entries are positional (enter, success,
    // fail, exit) and share one signature, so two swapped entries would still compile.
    static const ModeCallbacks main{MainOnEnter, MainOnSuccess, MainOnFail, MainOnExit};
    static const ModeCallbacks debuff{DebuffInstanceOnEnter, DebuffInstanceOnSuccess, DebuffInstanceOnFail,
                                      DebuffInstanceOnExit};
    static const ModeCallbacks expedition{ExpeditionInstanceOnEnter, ExpeditionInstanceOnSuccess,
                                          ExpeditionInstanceOnFail, ExpeditionInstanceOnExit};
    static const ModeCallbacks miner{MinerOnEnter, MinerOnSuccess, MinerOnFail, MinerOnExit};
    static const ModeCallbacks charFrag{CharFragInstanceOnEnter, CharFragInstanceOnSuccess, CharFragInstanceOnFail,
                                        CharFragInstanceOnExit};
    static const ModeCallbacks preview{SkillPreviewNothing, SkillPreviewNothing, SkillPreviewNothing,
                                       SkillPreviewNothing};
    switch (mode) {
        case BattleTP::Miner: return miner;
        case BattleTP::DebuffInstance: return debuff;
        case BattleTP::ExpeditionInstance: return expedition;
        case BattleTP::SkillPreview: return preview;
        case BattleTP::CharFragInstance: return charFrag;
        // Leaves the switch for the shared return below, which also serves a value outside the
        // enumerators, such as a cast from 9.
        case BattleTP::MainBattle: break;
    }
    return main;
}

}  // namespace BattleLevelDataDefaults
