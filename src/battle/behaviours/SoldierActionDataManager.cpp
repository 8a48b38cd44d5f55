#include "battle/behaviours/SoldierActionDataManager.h"

// Characters have no behaviour graphs yet: the runner only remembers its character.
void SoldierActionDataManager::IniteData(CharacterActionControl* characterContr) {
    mCharacterContr = characterContr;
    isDestroy = false;
}

void SoldierActionDataManager::StartAction() {}

void SoldierActionDataManager::RecoveryDestroy() { isDestroy = true; }

void SoldierActionDataManager::StopActionElement(int, int, bool) {}
