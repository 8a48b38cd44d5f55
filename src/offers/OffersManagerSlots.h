#pragma once

/// Puts the data managers of the paid offers and packs into the registry's slots; start-up calls it
/// before the first load.
class OffersManagerSlots {
public:
    static void Regist();
};
