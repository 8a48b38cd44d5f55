#pragma once
#include <iosfwd>
#include <string>

#include "app/console/ConsoleRunner.h"

/// Where the app's console reads its commands: a script file, or standard input (with a
/// prompt when it is a terminal). It shows the screen first.
class AppConsole {
public:
    struct Options {
        std::string scriptPath;  // empty: standard input
        bool realtime = true;
        double timeLimit = -1;  // unscaled game seconds no command runs past; -1: none
        ConsoleRunner::ScreenCheck screens;
    };
    /// Answers the process exit code: 1 when the script cannot be read, a check failed or
    /// the time limit cut it short. Adds the frames the commands ran to `frames`.
    static int Run(const Options& options, std::ostream& out, int& frames);
};
