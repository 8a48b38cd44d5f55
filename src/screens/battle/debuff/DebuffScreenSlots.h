#pragma once

/// Adds the debuff instance's battle screens to the screen manager's class list; the app
/// calls it once before start-up.
class DebuffScreenSlots {
public:
    static void Regist();
};
