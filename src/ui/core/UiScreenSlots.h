#pragma once

/// Adds the UI layer's screen classes (the click mask, the loading cover, the message box,
/// the advert bar, the top currency bar, the item chooser) to the screen manager's class
/// list, the script screens' adapter and the screen calls of scripts to the script
/// bridge, and lends the click mask, the toast and the task counter to the rewarded
/// videos; the app calls it once before start-up.
class UiScreenSlots {
public:
    static void Regist();
};
