#pragma once
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

/// One line of the console, parsed: `tap PATH`, `tap X Y`, `wait SECONDS`, `frames N`,
/// `show` or `quit`. Blank lines and lines starting with "#" are nothing to do.
struct ConsoleCommand {
    enum class Kind { Nothing, Invalid, TapPath, TapPoint, Wait, Frames, Show, Quit };

    Kind kind = Kind::Nothing;
    std::string path;       // TapPath
    engine::Vector2 point;  // TapPoint, screen pixels from the lower left
    double seconds = 0;     // Wait
    int frames = 0;         // Frames
    std::string error;      // Invalid: what is wrong, for the user

    static ConsoleCommand Parse(std::string_view line);
    /// The commands, for messages.
    static constexpr const char* kUsage = "tap PATH, tap X Y, wait SECONDS, frames N, show, quit";
};
