#pragma once
#include <string>

/// Plays the game on its own, unpaced, until a given point, and says what happened.
/// The only point so far is "first-battle": the end of the first main battle, which the
/// start-up installs. Draws are seeded so that every run plays the same battle.
namespace AutoPlay {

inline constexpr const char* FirstBattle = "first-battle";
inline constexpr unsigned Seed = 1;
/// Game seconds after which a battle that has not ended counts as not reached.
inline constexpr double DefaultLimitSeconds = 900;

/// Seeds the game's and the engine's random draws; call before the start-up.
void SeedDraws();
/// Runs frames until `point` is reached or `limitSeconds` of game time passed (a
/// negative limit takes the default), prints one summary line to standard output and
/// answers the exit code: 0 when the point was reached.
int Run(const std::string& point, double limitSeconds);

}  // namespace AutoPlay
