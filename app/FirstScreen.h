#pragma once

/// When the app's console may take over from the start-up.
namespace FirstScreen {

/// The start-up's frames before the console takes over, at the most: the first screen
/// comes far earlier, unless a network prompt holds the loading.
constexpr int MostFrames = 300;

/// The start-up has shown its first screen and waits for the player: the loading has
/// closed, no screen is still opening or closing, and touch input is on.
bool WaitsForPlayer();

}  // namespace FirstScreen
