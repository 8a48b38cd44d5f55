#pragma once

/// The soldier-table values an enemy, soldier or trap is created from.
struct CharacterActionBaseStruct {
    int ID = 0;
    int SoldierLv = 0;
    /// The character's `CharacterActionConfig` row.
    int Action = 0;
    int SoldierType = 0;
};
