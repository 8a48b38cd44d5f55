#pragma once

/// Adds the UI layer's screen classes (the click mask, the loading cover, the message box,
/// the top currency bar, the item chooser) to the screen manager's class list, and the
/// script screens' adapter to the script bridge; the app calls it once before start-up.
class UiScreenSlots {
public:
    static void Regist();
};
