#pragma once

/// Adds the guide's screen classes to the screen manager's class list; the app calls it
/// once before start-up.
class GuideScreenSlots {
public:
    static void Regist();
};
