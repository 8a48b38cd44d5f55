#pragma once

/// Adds the paid offers' screen classes to the screen manager's class list; the app
/// calls it once before start-up.
class OffersScreenSlots {
public:
    static void Regist();
};
