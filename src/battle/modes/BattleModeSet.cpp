/*
 * Turns a battle type into the four singleton managers that run it. Of picks the classes for the
 * mode, and SetOf asks each for its Instance() and hands back the addresses, so the set owns
 * nothing and can be copied freely.
 */
#include "battle/modes/BattleModeSet.h"

#include "battle/modes/ModeSides.h"
#include "battle/modes/charfrag/CharFragInstanceBattleEnemyMgr.h"
#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"
#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"
#include "battle/modes/debuff/DebuffInstanceGameMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleEnemyMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceGameMgr.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "battle/modes/main/MainGameMgr.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "battle/modes/preview/SkillPreviewBattleEnemyMgr.h"
#include "battle/modes/preview/SkillPreviewGameMgr.h"

namespace {
template <class Game, class Enemy, class House, class Player>
BattleModeSet SetOf() {
    // The members are filled by position, so the order here must follow the declaration of
    // BattleModeSet. Each address converts to its base class pointer, which needs the complete
    // class types from the includes.
    return {&Game::Instance(), &Enemy::Instance(), &House::Instance(), &Player::Instance()};
}
}  // namespace

BattleModeSet BattleModeSet::Of(BattleTP battleTP) {
    switch (battleTP) {
        case BattleTP::Miner:
            return SetOf<MinerGameMgr, MinerBattleEnemyMgr, MinerBattleHouseMgr, MinerBattlePlayerMgr>();
        case BattleTP::DebuffInstance:
            return SetOf<DebuffInstanceGameMgr, DebuffInstanceBattleEnemyMgr, DebuffInstanceBattleHouseMgr,
                         DebuffInstanceBattlePlayerMgr>();
        case BattleTP::ExpeditionInstance:
            return SetOf<ExpeditionInstanceGameMgr, ExpeditionInstanceBattleEnemyMgr, ExpeditionInstanceBattleHouseMgr,
                         ExpeditionInstanceBattlePlayerMgr>();
        case BattleTP::SkillPreview:
            return SetOf<SkillPreviewGameMgr, SkillPreviewBattleEnemyMgr, SkillPreviewBattleHouseMgr,
                         SkillPreviewBattlePlayerMgr>();
        case BattleTP::CharFragInstance:
            return SetOf<CharFragInstanceGameMgr, CharFragInstanceBattleEnemyMgr, CharFragInstanceBattleHouseMgr,
                         CharFragInstanceBattlePlayerMgr>();
        case BattleTP::MainBattle:
        // The shared label means the four pointers come back for every value. A mode added to
        // BattleTP without a case here would run with the main battle's managers.
        default: return SetOf<MainGameMgr, MainBattleEnemyMgr, MainBattleHouseMgr, MainBattlePlayerMgr>();
    }
}
