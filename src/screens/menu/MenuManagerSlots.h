#pragma once

/// Puts the data managers of the main menu, tasks and achievements into the registry's slots; start-up calls it
/// before the first load.
class MenuManagerSlots {
public:
    static void Regist();
};
