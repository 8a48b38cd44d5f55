#pragma once

/// The autoplay's stand-in for a player's taps on the tutorial: while the guide overlay
/// waits on a target it taps the target, it taps through the battle hints and leaves the
/// new-enemy pop-up, so that a fresh save's first battle plays to its end without input.
namespace AutoTutorial {

/// Hooks the per-frame check onto the game's driver; call once after the start-up.
void Start();

}  // namespace AutoTutorial
