#pragma once

/// Puts the data managers of the player data into the registry's slots; start-up calls it
/// before the first load.
class PlayerManagerSlots {
public:
    static void Regist();
};
