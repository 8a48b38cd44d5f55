#pragma once
#include <functional>

namespace engine {

/// Brings the engine back to a fresh state between tests: scene, destroy queue, time,
/// routines, main-thread queue, shader values, console history, application settings,
/// the random seed, stored settings (reread from the new persistent folder), the injected
/// clock and zone, then every registered reset hook (the game's singletons).
void Reset();

/// Game-side state that a reset must drop as well (registered once per kind).
void AddResetHook(std::function<void()> fn);

}  // namespace engine
