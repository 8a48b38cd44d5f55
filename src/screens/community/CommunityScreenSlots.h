#pragma once

/// Adds the community screens' classes to the screen manager's class list; the app
/// calls it once before start-up.
class CommunityScreenSlots {
public:
    static void Regist();
};
