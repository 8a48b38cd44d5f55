#pragma once
#include "battle/behaviours/CharacterActionDataManager.h"

/// The runner of an enemy's, soldier's or trap's behaviour graph.
class SoldierActionDataManager : public CharacterActionDataManager {
public:
    void IniteData(CharacterActionControl* characterContr) override;
    void StartAction() override;
    void RecoveryDestroy() override;
    void StopActionElement(int aIndex, int aType, bool IsToNext) override;

    CharacterActionControl* mCharacterContr = nullptr;
    bool isDestroy = true;
};
