#pragma once
#include "battle/CharacterContrBase.h"

/// The player's house as a battle character. Its intake and floors come with the house's
/// battle code; so far it is a character the player side can list.
class HouseContr : public CharacterContrBase {
public:
    static constexpr const char* TypeName = "HouseContr";
};
