/*
 * Sets the calls through which shared battle code drives a mode's enemy side, from installing it
 * and creating enemies to their death and the teardown.
 */
#pragma once
#include <cstdint>

#include "battle/CharacterTP.h"
#include "engine/math/Vector3.h"

class CharacterActionControl;

/// What a battle mode's enemy side does.
class IBattleEnemyMgr {
public:
    // Virtual, so an implementation can be deleted through a pointer to this interface.
    virtual ~IBattleEnemyMgr() = default;
    virtual void Install() = 0;
    virtual CharacterActionControl* CreateEnemyOne(int characterID, CharacterTP characterTP, engine::Vector3 _pos,
                                                   std::int64_t _attack, std::int64_t _hp, int aLevel, int aStar) = 0;
    virtual void AddEnemy(CharacterActionControl* soldierContr) = 0;
    virtual void RemoveEnemy(CharacterActionControl* soldierContr) = 0;
    virtual void Uninstall() = 0;
    virtual void EnemyDie(CharacterActionControl* characterContr) = 0;
};
