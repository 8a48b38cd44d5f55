#pragma once
#include <concepts>
#include <memory>
#include <string>

#include "framework/ILog.h"
#include "framework/Options.h"

/// The game's logging facade: filters by `Options.LogLevel`, adds a stack trace to
/// traces and errors and hands the text to the installed `ILog`.
class Log {
public:
    static constexpr int TraceLevel = 1;
    static constexpr int DebugLevel = 2;
    static constexpr int InfoLevel = 3;
    static constexpr int WarningLevel = 4;

    /// Installs a new `EngineLogger` and enables it (first thing at start-up).
    static void Install();
    static std::shared_ptr<ILog> GetILog();
    static void SetILog(std::shared_ptr<ILog> logger);

    /// Installs an `EngineLogger` first when none is installed.
    static bool Enable();
    static void SetEnable(bool value);

    /// True when `Options.LogLevel` is at most `level`.
    static bool CheckLogLevel(int level);

    static void Trace(const std::string& message, LogColor color);
    static void Debug(const std::string& message, LogColor color);
    static void Info(const std::string& message, LogColor color);
    static void TraceInfo(const std::string& message, LogColor color);
    static void Warning(const std::string& message, LogColor color);
    static void Error(const std::string& message, LogColor color);
    static void Error(const std::exception& e);
    static void Console(const std::string& message);

    // Lazy forms: `make` builds the message only when it would be written. On a hot path
    // with the log off, building the text would cost more than the work it reports.
    template <std::invocable Make>
    static void Info(Make&& make, LogColor color) {
        if (Enable() && CheckLogLevel(InfoLevel)) Info(std::string(make()), color);
    }
    template <std::invocable Make>
    static void Debug(Make&& make, LogColor color) {
        if (Enable() && CheckLogLevel(DebugLevel)) Debug(std::string(make()), color);
    }
    template <std::invocable Make>
    static void Warning(Make&& make, LogColor color) {
        if (Enable() && CheckLogLevel(WarningLevel)) Warning(std::string(make()), color);
    }
    template <std::invocable Make>
    static void Error(Make&& make, LogColor color) {
        if (Enable()) Error(std::string(make()), color);
    }

    // Formatted forms; "{0}", "{1}" are positional.
    template <class... A>
    static void TraceF(std::string_view format, A&&... args) {
        if (!Enable() || !CheckLogLevel(TraceLevel)) return;
        TraceFormatted(Render(format, Store(std::forward<A>(args)...)));
    }
    template <class... A>
    static void DebugF(std::string_view format, A&&... args) {
        if (!Enable() || !CheckLogLevel(DebugLevel)) return;
        GetILog()->Debug(Render(format, Store(std::forward<A>(args)...)), LogColor::green);
    }
    template <class... A>
    static void InfoF(std::string_view format, A&&... args) {
        if (!Enable() || !CheckLogLevel(InfoLevel)) return;
        GetILog()->Info(Render(format, Store(std::forward<A>(args)...)), LogColor::green);
    }
    template <class... A>
    static void WarningF(std::string_view format, A&&... args) {
        if (!Enable() || !CheckLogLevel(WarningLevel)) return;
        GetILog()->Warning(Render(format, Store(std::forward<A>(args)...)), LogColor::green);
    }
    template <class... A>
    static void ErrorF(std::string_view format, A&&... args) {
        if (!Enable()) return;
        ErrorFormatted(Render(format, Store(std::forward<A>(args)...)));
    }
    template <class... A>
    static void ConsoleF(std::string_view format, A&&... args) {
        Console(Render(format, Store(std::forward<A>(args)...)));
    }

private:
    template <class... A>
    static LogArgs Store(A&&... args) {
        LogArgs store;
        (store.push_back(std::forward<A>(args)), ...);
        return store;
    }
    static std::string Render(std::string_view format, const LogArgs& args) { return ILog::Render(format, args); }
    static void TraceFormatted(const std::string& message);
    static void ErrorFormatted(const std::string& message);
};
