#pragma once
#include <string>

#include "ui/UIManager.h"

class ABGameMgr;

/// The steps the modes built on the main battle share around their scene and screens.
namespace BattleScenePlace {

/// Binds the parts of the game manager's `SceneRoot` (canvas, pool, camera, hurt and HUD
/// roots) to it and to the battle manager, and puts the background template `bgPath`
/// under the content node; an empty path places none. A missing background is logged.
void Bind(ABGameMgr& game, const std::string& bgPath, const char* owner);

/// A screen that cannot be built costs its own opening, not the battle: logged, false.
bool OpenScreen(const std::string& path, const char* owner, const UIManager::ShowArgs& args = {});

}  // namespace BattleScenePlace
