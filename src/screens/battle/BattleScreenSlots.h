#pragma once

/// Adds the battle screens' classes to the screen manager's class list; the app calls it
/// once before start-up.
class BattleScreenSlots {
public:
    static void Regist();
};
