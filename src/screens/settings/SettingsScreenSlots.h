#pragma once

/// Adds the settings screens, the gift-code screens and the small pop-ups to the screen
/// manager's class list; the app calls it once before start-up.
class SettingsScreenSlots {
public:
    static void Regist();
};
