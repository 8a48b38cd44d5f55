#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

/// One line as it reached the console.
struct ConsoleLine {
    LogType type;
    std::string text;
};

/// The engine's console: lines go to standard error and to an in-memory history that
/// tests read. Safe from any thread.
class Console {
public:
    static void Log(const std::string& text) { Write(LogType::Log, text); }
    static void LogWarning(const std::string& text) { Write(LogType::Warning, text); }
    static void LogError(const std::string& text) { Write(LogType::Error, text); }
    static void LogException(const std::string& text) { Write(LogType::Exception, text); }
    static void Write(LogType type, const std::string& text);

    /// The global logging switch; off drops every line, the engine's own included.
    static bool logEnabled();
    static void SetLogEnabled(bool on);

    /// Whether lines are also printed on standard error (tests switch it off).
    static void SetEcho(bool on);

    /// The most recent lines, oldest first (at most `HistoryLimit`).
    static std::vector<ConsoleLine> Lines();
    static void ClearLines();
    static constexpr std::size_t HistoryLimit = 4096;

    /// The current call stack, one frame a line, without the given number of innermost frames.
    static std::string StackTrace(int skipFrames = 1);

    static void Reset();
};

}  // namespace engine
