#pragma once

/// Adds the main menu's screen classes to the screen manager's class list; the app calls
/// it once before start-up.
class MenuScreenSlots {
public:
    static void Regist();
};
