#pragma once

/// A character's camp, as bits so that elements can select several at once.
enum class CampTP {
    Player = 2,
    Enemy = 4,
    All = 6,
    Other = 8,
};
