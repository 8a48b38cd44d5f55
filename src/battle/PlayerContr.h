#pragma once
#include "battle/CharacterContrBase.h"

/// One of the player's roles on the house. Its attributes, skills and equipment come with
/// the roles' battle code; so far a role is a character with an id.
class PlayerContr : public CharacterContrBase {
public:
    static constexpr const char* TypeName = "PlayerContr";
};
