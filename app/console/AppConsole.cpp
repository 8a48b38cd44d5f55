/*
 * Picks where the lines come from, runs them through one ConsoleRunner and turns its outcome into
 * an exit code.
 */
#include "app/console/AppConsole.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "engine/core/Console.h"

int AppConsole::Run(const Options& options, std::ostream& out, int& frames) {
    ConsoleRunner console(out, options.realtime);
    console.SetScreenCheck(options.screens);
    console.SetTimeLimit(options.timeLimit);
    if (options.scriptPath.empty()) {
        console.Show();
        console.RunLines(std::cin, isatty(STDIN_FILENO) == 1);
    } else {
        std::ifstream script(options.scriptPath);
        if (!script) {
            engine::Console::LogError("cannot read the console script " + options.scriptPath);
            return 1;
        }
        console.Show();
        console.RunLines(script, false);
    }
    // Added, not assigned, so the caller's running total is kept; an unreadable script returns
    // earlier and leaves it alone.
    frames += console.framesRun();
    return console.failed() ? 1 : 0;
}
