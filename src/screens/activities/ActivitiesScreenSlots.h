#pragma once

/// Adds the activities' screen classes to the screen manager's class list; the app calls
/// it once before start-up.
class ActivitiesScreenSlots {
public:
    static void Regist();
};
