#pragma once
#include <cstdint>
#include <string>

/// Plays the game on its own, unpaced, until a given point, and says what happened.
/// "first-battle" stops at the end of the first main battle, which the start-up installs;
/// "first-stage" plays the whole road on: the result screen, the reward taken as it is,
/// and back to the main menu, with the save written. Draws are seeded so that every run
/// on the same save plays the same way.
namespace AutoPlay {

inline constexpr const char* FirstBattle = "first-battle";
inline constexpr const char* FirstStage = "first-stage";
inline constexpr unsigned Seed = 1;
/// Game seconds after which a point not reached counts as not reached.
inline constexpr double DefaultLimitSeconds = 900;

/// Seeds the game's and the engine's random draws; call before the start-up.
void SeedDraws();
/// `utcSeconds`, or the first second of the next day when a day ends (in the game's zone
/// or the machine's) within `boundSeconds` of it.
std::int64_t ClearOfDayEnds(std::int64_t utcSeconds, std::int64_t boundSeconds);
/// `intoDaySeconds` after the start of the game's day that holds `utcSeconds`, moved clear
/// of day ends for a run of `boundSeconds`.
std::int64_t HeldSecond(std::int64_t utcSeconds, std::int64_t intoDaySeconds, std::int64_t boundSeconds);
/// Seconds into the game's day at which an autoplay run holds the clock, and a script run
/// without it (later than any autoplay run of the same day can reach).
inline constexpr std::int64_t AutoPlayIntoDay = 60;
inline constexpr std::int64_t ScriptIntoDay = 2 * 3600;
/// Holds the clock at `HeldSecond` of the wall clock for a run of `boundSeconds` of game
/// time, from which the game then counts on with its frames; call before the start-up.
/// "HD_TEST_UTC_NOW" (seconds, test-only) stands for the wall clock.
void StartClock(double boundSeconds, std::int64_t intoDaySeconds = AutoPlayIntoDay);
/// Runs frames until `point` is reached or `limitSeconds` of game time passed (a
/// negative limit takes the default), prints one summary line to standard output and
/// answers the exit code: 0 when the point was reached, 2 for an unknown point.
int Run(const std::string& point, double limitSeconds);

}  // namespace AutoPlay
