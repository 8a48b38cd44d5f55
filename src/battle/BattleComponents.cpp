#include "battle/BattleComponents.h"

#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/FllowPlayerSoldier.h"
#include "battle/characters/FloorAniEnemy.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "engine/assets/ComponentRegistry.h"

void BattleComponents::Register() {
    engine::ComponentRegistry::Register<CharacterActionControl>(CharacterActionControl::TypeName);
    engine::ComponentRegistry::Register<PlayerContr>(PlayerContr::TypeName);
    engine::ComponentRegistry::Register<HouseContr>(HouseContr::TypeName);
    FloorAniEnemy::Register();
    FllowPlayerSoldier::Register();
}
