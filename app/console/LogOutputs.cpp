/*
 * Maps level words to log types and sets up the console's two outputs, terminal and file.
 */
#include "app/console/LogOutputs.h"

#include <array>
#include <utility>

std::optional<engine::LogType> LogOutputs::LevelByName(std::string_view name) {
    using engine::LogType;
    // The match is exact, case included: "info" gives LogType::Log, "Info" gives nothing.
    static constexpr std::array<std::pair<std::string_view, LogType>, 4> levels{{
        {"debug", LogType::Debug}, {"info", LogType::Log}, {"warning", LogType::Warning}, {"error", LogType::Error},
    }};
    for (const auto& [word, level] : levels)
        if (word == name) return level;
    return std::nullopt;
}

bool LogOutputs::Start(const std::string& persistentDir, engine::LogType terminalLeast, bool terminalColours) {
    // Set before the file is opened, so both echo settings apply even when opening fails.
    engine::Console::SetEchoLevel(terminalLeast);
    engine::Console::SetEchoColours(terminalColours);
    const std::string folder = persistentDir + "/" + kFolder + "/";
    return engine::Console::OpenLogFile(folder + kFile, folder + kPreviousFile);
}
