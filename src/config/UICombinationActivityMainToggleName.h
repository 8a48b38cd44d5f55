#pragma once

/// The tabs of the combination activity's screens.
enum class UICombinationActivityMainToggleName {
    toggle_Task = 0,
    toggle_PassReward = 1,
    toggle_Gacha = 2,
    toggle_Trial = 3
};
