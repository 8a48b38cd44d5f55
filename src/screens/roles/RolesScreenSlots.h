#pragma once

/// Adds the role screens' classes to the screen manager's class list; the app calls it
/// once before start-up.
class RolesScreenSlots {
public:
    static void Regist();
};
