#pragma once
// Every mode's house and player sides, for code that selects among them.
#include "battle/modes/charfrag/CharFragInstanceBattleHouseMgr.h"
#include "battle/modes/charfrag/CharFragInstanceBattlePlayerMgr.h"
#include "battle/modes/debuff/DebuffInstanceBattleHouseMgr.h"
#include "battle/modes/debuff/DebuffInstanceBattlePlayerMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleHouseMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattlePlayerMgr.h"
#include "battle/modes/main/MainBattleHouseMgr.h"
#include "battle/modes/main/MainBattlePlayerMgr.h"
#include "battle/modes/miner/MinerBattleHouseMgr.h"
#include "battle/modes/miner/MinerBattlePlayerMgr.h"
#include "battle/modes/preview/SkillPreviewBattleHouseMgr.h"
#include "battle/modes/preview/SkillPreviewBattlePlayerMgr.h"
