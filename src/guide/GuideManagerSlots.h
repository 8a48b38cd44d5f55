#pragma once

/// Puts the data managers of the guide, settings and mini-games into the registry's slots; start-up calls it
/// before the first load.
class GuideManagerSlots {
public:
    static void Regist();
};
