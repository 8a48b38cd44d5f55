/*
 * Binds component names to C++ types so that templates can name them. Three character kinds are
 * registered directly under their TypeName, two more through their own Register, and the camera
 * parts under literal names.
 */
#include "battle/BattleComponents.h"

#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/FllowPlayerSoldier.h"
#include "battle/characters/FloorAniEnemy.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/CameraController.h"
#include "framework/OrthographicCameraAdapter.h"

void BattleComponents::Register() {
    // The string is the key that templates use, so changing a TypeName means changing the
    // templates that carry it.
    engine::ComponentRegistry::Register<CharacterActionControl>(CharacterActionControl::TypeName);
    engine::ComponentRegistry::Register<PlayerContr>(PlayerContr::TypeName);
    engine::ComponentRegistry::Register<HouseContr>(HouseContr::TypeName);
    FloorAniEnemy::Register();
    FllowPlayerSoldier::Register();
    // The battle scene's camera rig: the view checks find its camera through the controller.
    engine::ComponentRegistry::Register<CameraController>("CameraController");
    engine::ComponentRegistry::Register<OrthographicCameraAdapter>("OrthographicCameraAdapter");
}
