#pragma once

/// Puts the data managers of the activities into the registry's slots; start-up calls it
/// before the first load.
class ActivitiesManagerSlots {
public:
    static void Regist();
};
