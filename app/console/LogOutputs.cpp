#include "app/console/LogOutputs.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/platform/ThreadPool.h"

std::optional<engine::LogType> LogOutputs::LevelByName(std::string_view name) {
    using engine::LogType;
    static constexpr std::array<std::pair<std::string_view, LogType>, 4> levels{{
        {"debug", LogType::Debug}, {"info", LogType::Log}, {"warning", LogType::Warning}, {"error", LogType::Error},
    }};
    for (const auto& [word, level] : levels)
        if (word == name) return level;
    return std::nullopt;
}

bool LogOutputs::Start(const std::string& persistentDir, engine::LogType terminalLeast, bool terminalColours) {
    engine::Console::SetEchoLevel(terminalLeast);
    engine::Console::SetEchoColours(terminalColours);
    const std::string folder = persistentDir + "/" + kFolder + "/";
    // Replacing the previous run's log frees its blocks within the rename, up to half a
    // millisecond of the start: it is moved aside first and removed on the pool.
    const std::string aside = folder + kPreviousFile + ".old";
    std::error_code movedAside;
    std::filesystem::rename(folder + kPreviousFile, aside, movedAside);
    const bool opened = engine::Console::OpenLogFile(folder + kFile, folder + kPreviousFile);
    if (!movedAside)
        engine::ThreadPool::Submit([aside] {
            std::error_code ignored;
            std::filesystem::remove(aside, ignored);
        });
    return opened;
}
