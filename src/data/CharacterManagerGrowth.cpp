#include "config/PlayerCharacterConfig.h"
#include "data/CharacterManager.h"

// What role growth, skill evolution, equipment and the power formulas answer until
// those features stand: no power, no cost, no evolution and no equipment.

namespace NuvoFramework::Persistent {

std::int64_t CharacterManager::CountPower(int) { return 0; }
int CharacterManager::UpgradeNeedCoin(int) { return 0; }
int CharacterManager::UpgradeNeedFrag(int) { return 0; }
bool CharacterManager::CanSkillEvolution(int) { return false; }
bool CharacterManager::HasEquipmentConfig(int) { return false; }
bool CharacterManager::IsCharacterEquipmentEntryUnlock(const RoleInfo*, int) { return false; }

}  // namespace NuvoFramework::Persistent
