#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// In rising severity: a line passes an output's threshold when it is at least as severe.
enum class LogType { Debug, Log, Warning, Error, Exception };

/// One line as it reached the console.
struct ConsoleLine {
    LogType type;
    std::string text;
};

/// The engine's console: lines go to an in-memory history that tests read, to the log
/// file once one is open (every line, without markup) and to standard error from a
/// threshold on. Safe from any thread; a line is written whole, never inside another
/// line or inside the app's own output.
class Console {
public:
    static void LogDebug(const std::string& text) { Write(LogType::Debug, text); }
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
    /// The least severe line printed on standard error (every line by default).
    static void SetEchoLevel(LogType least);
    /// Colour markup printed as terminal colour codes (on) or left out (off, the default).
    static void SetEchoColours(bool ansi);

    /// Writes every later line to `path`, plain; a file already there is kept as
    /// `previousPath` (replacing an older one). False, with standard error told why,
    /// when the file cannot be opened: the lines then only go to the other outputs.
    static bool OpenLogFile(const std::string& path, const std::string& previousPath);
    static void CloseLogFile();

    /// The app's own output (screens, answers, the prompt), written whole to standard
    /// output between log lines.
    static void WriteOutput(std::string_view text);

    /// The most recent lines, oldest first (at most `HistoryLimit`).
    static std::vector<ConsoleLine> Lines();
    static void ClearLines();
    static constexpr std::size_t HistoryLimit = 4096;

    /// The current call stack, one frame a line, without the given number of innermost frames.
    static std::string StackTrace(int skipFrames = 1);

    static void Reset();
};

}  // namespace engine
