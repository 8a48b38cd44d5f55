#pragma once

/// How the player took a reward, for the statistics events.
enum class DOT_ClaimWay {
    Normal = 1,
    Video = 2,
    Diamond = 3,
};
