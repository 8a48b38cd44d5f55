#pragma once

/// Adds the shop, gacha and recruiting screen classes to the screen manager's class
/// list; the app calls it once before start-up.
class ShopScreenSlots {
public:
    static void Regist();
};
