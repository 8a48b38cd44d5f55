#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/core/UIManager.h"

class ABGameMgr;
class BattleLevelData;

/// The steps the modes built on the main battle share around their scene and screens.
namespace BattleScenePlace {

/// A battle comes in over the menus: its music starts (a missing clip leaves it silent),
/// the menu screens and every other screen close, then `data`'s `onEnter` runs.
void EnterFromMenu(ABGameMgr& game, BattleLevelData* data, const char* music, const char* hudPath,
                   const char* menuBtnsPath);

/// Binds the parts of the game manager's `SceneRoot` (canvas, pool, camera, hurt and HUD
/// roots) to it and to the battle manager, and puts the background template `bgPath`
/// under the content node; an empty path places none. A missing background is logged.
void Bind(ABGameMgr& game, const std::string& bgPath, const char* owner);

/// A screen that cannot be built costs its own opening, not the battle: logged, false.
bool OpenScreen(const std::string& path, const char* owner, const UIManager::ShowArgs& args = {});

/// The battle's sides come in, in the order every mode installs them; `withTraps` for the
/// modes that place the player's traps.
void InstallSides(bool withTraps);

/// The battle's sides leave, in the order every mode tears down in; `withTraps` for the
/// modes that place the player's traps.
void UninstallSides(bool withTraps);

/// The fight stops with its result, kept in the battle manager and in `data` (which may
/// be null).
void EndFight(BattleLevelData* data, bool success);

/// The scene goes `delay` seconds of real time after the screens closing over it.
void DestroySceneLater(engine::Ref<engine::Transform> root, float delay);

}  // namespace BattleScenePlace
