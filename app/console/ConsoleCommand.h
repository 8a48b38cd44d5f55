#pragma once
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

/// One line of the console, parsed: `tap PATH`, `tap X Y`, `drag X1 Y1 X2 Y2`, `drag PATH X Y`,
/// `drag PATH PATH2`, `type TEXT`, `wait SECONDS`, `frames N`, `show`, `show all`, the checks
/// `expect TEXT`, `expect-not TEXT`, `expect-screen PATH` and `wait-until TEXT SECONDS`, `help` or `quit`. Blank lines and
/// lines starting with "#" are nothing to do.
struct ConsoleCommand {
    enum class Kind {
        Nothing, Invalid, TapPath, TapPoint, Drag, DragPath, DragPaths, Type, Wait, Frames, Show, Expect, ExpectNot,
        ExpectScreen, WaitUntil, Help, Quit
    };

    Kind kind = Kind::Nothing;
    std::string path;       // TapPath, DragPath's start, ExpectScreen
    std::string text;       // Type, Expect, ExpectNot, WaitUntil; DragPaths: both paths, which may hold spaces
    engine::Vector2 point;  // TapPoint, Drag's start: screen pixels from the lower left
    engine::Vector2 to;     // Drag's and DragPath's end
    double seconds = 0;     // Wait, WaitUntil
    int frames = 0;         // Frames
    bool all = false;       // Show: the images too
    std::string error;      // Invalid: what is wrong, for the user
    bool check = false;     // Invalid: a check that cannot be read, which fails a script

    bool IsCheck() const {
        return check || kind == Kind::Expect || kind == Kind::ExpectNot || kind == Kind::ExpectScreen ||
               kind == Kind::WaitUntil;
    }

    static ConsoleCommand Parse(std::string_view line);
    /// The commands, one a line, for `help` and for a line that names none of them.
    static constexpr const char* kHelp =
        "  show                     print what the open screens show by layer: texts and controls (buttons,\n"
        "                           toggles, text fields, touch areas) by path with their screen points, a control\n"
        "                           marked when a tap there would not reach it; then the scene objects that take\n"
        "                           taps, with their points\n"
        "  show all                 the same with the images\n"
        "  tap PATH                 tap the control at PATH (under its screen, from the screen's root or the\n"
        "                           scene root) or the scene object at PATH (from its scene root or under it) at\n"
        "                           its screen point\n"
        "  tap X Y                  tap the screen point (pixels from the lower left)\n"
        "  drag X1 Y1 X2 Y2         put a finger down at the first point, move it to the second and lift it\n"
        "  drag PATH X Y            the same from the point of the control at PATH to the point X Y\n"
        "  drag PATH PATH2          the same from the point of the control at PATH to that of the control at PATH2\n"
        "  type TEXT                type TEXT into the one text field that shows, as the phone's keyboard would\n"
        "  wait SECONDS             run the game for that much game time\n"
        "  frames N                 run N frames\n"
        "  expect TEXT              check that what show all prints holds TEXT (a failed check stops a script,\n"
        "                           exit code 1)\n"
        "  expect-not TEXT          check that what show all prints does not hold TEXT\n"
        "  expect-screen PATH       check that the screen of that template path is open and showing\n"
        "  wait-until TEXT SECONDS  run the game until TEXT shows; after SECONDS of game time it fails as expect does\n"
        "  help                     list the commands\n"
        "  quit                     stop";
};
