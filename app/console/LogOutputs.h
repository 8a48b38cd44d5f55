#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Console.h"

/// Where the app sends its log: every line to "Logs/housedefence.log" in the persistent
/// folder (the previous run's kept as "housedefence.1.log"), and from a threshold on to
/// standard error, coloured when that is a terminal.
class LogOutputs {
public:
    static constexpr const char* kFolder = "Logs";
    static constexpr const char* kFile = "housedefence.log";
    static constexpr const char* kPreviousFile = "housedefence.1.log";
    /// What the terminal shows unless the command line says otherwise.
    static constexpr engine::LogType kDefaultTerminalLevel = engine::LogType::Warning;

    /// "debug", "info", "warning" or "error"; nothing for any other word.
    static std::optional<engine::LogType> LevelByName(std::string_view name);

    /// Opens the log file under `persistentDir` and sets the terminal's threshold. False
    /// when the file cannot be opened (the terminal still gets its lines).
    static bool Start(const std::string& persistentDir, engine::LogType terminalLeast, bool terminalColours);
};
