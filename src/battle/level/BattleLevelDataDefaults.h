#pragma once
#include <any>

#include "battle/BattleTP.h"

class BattleLevelData;

/// The callbacks a mode's battle description takes where its caller gives none. Plain
/// functions, so every description of a mode shares them; each reads what it needs from
/// the description it is called with.
namespace BattleLevelDataDefaults {

using Fn = void (*)(BattleLevelData&);

struct ModeCallbacks {
    Fn onEnter;
    Fn onSuccess;
    Fn onFail;
    Fn onExit;
};

/// The four defaults of a mode; the skill preview's do nothing.
const ModeCallbacks& Of(BattleTP mode);
/// Back from a battle: the top bar and the main menu's buttons, which bring the home page.
void CloseToMenu();

void MainOnEnter(BattleLevelData& data);
void MainOnSuccess(BattleLevelData& data);
void MainOnFail(BattleLevelData& data);
void MainOnExit(BattleLevelData& data);
void DebuffInstanceOnEnter(BattleLevelData& data);
void DebuffInstanceOnSuccess(BattleLevelData& data);
void DebuffInstanceOnFail(BattleLevelData& data);
void DebuffInstanceOnExit(BattleLevelData& data);
void ExpeditionInstanceOnEnter(BattleLevelData& data);
void ExpeditionInstanceOnSuccess(BattleLevelData& data);
void ExpeditionInstanceOnFail(BattleLevelData& data);
void ExpeditionInstanceOnExit(BattleLevelData& data);
void MinerOnEnter(BattleLevelData& data);
void MinerOnSuccess(BattleLevelData& data);
void MinerOnFail(BattleLevelData& data);
void MinerOnExit(BattleLevelData& data);
/// The wave hook: takes the run's `std::shared_ptr<MinerBattleData>`.
void MinerOnCustom(const std::any& runData);
void MinerOnShowExtraUI(BattleLevelData& data);
void CharFragInstanceOnEnter(BattleLevelData& data);
void CharFragInstanceOnSuccess(BattleLevelData& data);
void CharFragInstanceOnFail(BattleLevelData& data);
void CharFragInstanceOnExit(BattleLevelData& data);
void SkillPreviewNothing(BattleLevelData& data);

}  // namespace BattleLevelDataDefaults
