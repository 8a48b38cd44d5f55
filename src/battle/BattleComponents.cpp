#include "battle/BattleComponents.h"

#include "battle/CharacterActionControl.h"
#include "battle/FllowPlayerSoldier.h"
#include "battle/FloorAniEnemy.h"
#include "battle/HouseContr.h"
#include "battle/PlayerContr.h"
#include "engine/assets/ComponentRegistry.h"

void BattleComponents::Register() {
    engine::ComponentRegistry::Register<CharacterActionControl>(CharacterActionControl::TypeName);
    engine::ComponentRegistry::Register<PlayerContr>(PlayerContr::TypeName);
    engine::ComponentRegistry::Register<HouseContr>(HouseContr::TypeName);
    FloorAniEnemy::Register();
    FllowPlayerSoldier::Register();
}
