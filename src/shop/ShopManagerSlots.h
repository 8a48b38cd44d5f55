#pragma once

/// Puts the data managers of the shops, recruiting and sign-in into the registry's slots; start-up calls it
/// before the first load.
class ShopManagerSlots {
public:
    static void Regist();
};
