#pragma once
#include <iosfwd>
#include <string>

/// Where the app's console reads its commands: a script file, or standard input (with a
/// prompt when it is a terminal). It shows the screen first.
class AppConsole {
public:
    /// Answers the process exit code: 1 when the script cannot be read. Adds the frames
    /// the commands ran to `frames`.
    static int Run(const std::string& scriptPath, bool realtime, std::ostream& out, int& frames);
};
