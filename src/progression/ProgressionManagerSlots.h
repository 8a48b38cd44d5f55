#pragma once

/// Puts the data managers of level progression and the instances into the registry's slots; start-up calls it
/// before the first load.
class ProgressionManagerSlots {
public:
    static void Regist();
};
