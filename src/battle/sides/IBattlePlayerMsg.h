/*
 * Sets the calls through which shared battle code drives a mode's player side: removing roles,
 * creating and tracking soldiers, and collecting characters.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CharacterActionControl;
class CharacterContrBase;
class PlayerContr;

/// What a battle mode's player side does.
class IBattlePlayerMsg {
public:
    virtual ~IBattlePlayerMsg() = default;
    virtual void Install() = 0;
    virtual void RemovePlayer(PlayerContr* playerContr) = 0;
    virtual void Uninstall() = 0;
    virtual CharacterActionControl* CreatePlayerSoldier(int aID, engine::Vector3 aPos, std::int64_t aAttack,
                                                        std::int64_t aHP, int aLevel, int aStar) = 0;
    virtual void AddSoldier(CharacterActionControl* soldierContr) = 0;
    virtual void RemoveSoldier(CharacterActionControl* soldierContr) = 0;
    // Results go into the caller's list; the three flags choose between roles, soldiers and the
    // house.
    virtual void GetAllPlayerContr(std::vector<engine::Ref<CharacterContrBase>>& aList, bool isAddPlayer,
                                   bool isAddSoldier, bool isAddHouse) = 0;
};
