#include "app/console/AppConsole.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "app/console/ConsoleRunner.h"
#include "engine/core/Console.h"

int AppConsole::Run(const std::string& scriptPath, bool realtime, std::ostream& out, int& frames) {
    ConsoleRunner console(out, realtime);
    if (scriptPath.empty()) {
        console.Show();
        console.RunLines(std::cin, isatty(STDIN_FILENO) == 1);
    } else {
        std::ifstream script(scriptPath);
        if (!script) {
            engine::Console::LogError("cannot read the console script " + scriptPath);
            return 1;
        }
        console.Show();
        console.RunLines(script, false);
    }
    frames += console.framesRun();
    return 0;
}
