#pragma once
#include "framework/Log.h"
#include "fuzz/FuzzHost.h"

namespace fuzz {

// The game's error lines each carry a stack trace: an input with a thousand bad values
// would spend its run printing them. The game's log is off in these targets.

/// `StartEngine`, with the game's log off.
inline void StartGame() {
    StartEngine();
    Log::SetEnable(false);
}

/// A fresh engine after an input, with the game's log off again.
inline void ResetGame() {
    engine::Reset();
    Log::SetEnable(false);
}

}  // namespace fuzz
