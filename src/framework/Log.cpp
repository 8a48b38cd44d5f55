/*
 * Forwards the game's log lines to one shared logger held behind Installed(). The public writing
 * methods call Enable() first, which also creates a missing logger, so the later dereference is
 * valid; those with a level then test it. The two Formatted methods test nothing and rely on the
 * header templates having done so.
 */
#include "framework/Log.h"

#include <cstdio>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "framework/EngineLogger.h"
#include "framework/GameException.h"

namespace {
// Returns a reference, so callers replace the logger by assigning to the result.
std::shared_ptr<ILog>& Installed() {
    static std::shared_ptr<ILog> logger;
    // Each test starts without a logger, so an Enable(false) never leaks into the next.
    static const bool hooked = [] {
        engine::AddResetHook([] { logger.reset(); });
        return true;
    }();
    (void)hooked;
    return logger;
}

// The message, a newline and the caller's stack (the logging frames left out).
std::string TraceText(const std::string& message) {
    return fmt::format("{0}\n{1}", message, engine::Console::StackTrace(3));
}
}  // namespace

void Log::Install() {
    Installed() = std::make_shared<EngineLogger>();
    Installed()->SetEnable(true);
}

// May be null before Install() or Enable() has run; the formatted templates call Enable() first.
std::shared_ptr<ILog> Log::GetILog() { return Installed(); }
void Log::SetILog(std::shared_ptr<ILog> logger) { Installed() = std::move(logger); }

bool Log::Enable() {
    if (!Installed()) Installed() = std::make_shared<EngineLogger>();
    return Installed()->Enable();
}

void Log::SetEnable(bool value) {
    // Setting it before any logger stands would dereference nothing: install one first.
    if (!Installed()) Installed() = std::make_shared<EngineLogger>();
    Installed()->SetEnable(value);
}

// A higher setting is quieter: with LogLevel 3, Info (3) and Warning (4) pass and Debug (2) is
// dropped.
bool Log::CheckLogLevel(int level) { return Options::Instance().LogLevel <= level; }

void Log::Trace(const std::string& message, LogColor color) {
    // Tested against DebugLevel, so LogLevel 2 still writes this line while TraceF needs 1.
    if (!Enable() || !CheckLogLevel(DebugLevel)) return;
    LogArgs args;
    args.push_back(std::string(LogColorName(color)));
    Installed()->TraceFormat(TraceText(message), args);
}

void Log::Debug(const std::string& message, LogColor color) {
    if (!Enable() || !CheckLogLevel(DebugLevel)) return;
    Installed()->Debug(message, color);
}

void Log::Info(const std::string& message, LogColor color) {
    if (!Enable() || !CheckLogLevel(InfoLevel)) return;
    Installed()->Info(message, color);
}

// The colour is ignored, because the logger's Trace is given the text alone.
void Log::TraceInfo(const std::string& message, LogColor) {
    if (!Enable() || !CheckLogLevel(InfoLevel)) return;
    Installed()->Trace(TraceText(message));
}

void Log::Warning(const std::string& message, LogColor color) {
    if (!Enable() || !CheckLogLevel(WarningLevel)) return;
    Installed()->Warning(message, color);
}

void Log::Error(const std::string& message, LogColor color) {
    // No level test: errors stop only when the logger is disabled.
    if (!Enable()) return;
    Installed()->Error(TraceText(message), color);
}

void Log::Error(const std::exception& e) {
    if (!Enable()) return;
    // The pointer form of the cast gives null for other exception types, which then log just their
    // message.
    const auto* ge = dynamic_cast<const GameException*>(&e);
    if (ge) {
        auto it = ge->Data.find("StackTrace");
        if (it != ge->Data.end()) {
            Installed()->Error(fmt::format("{0}\n{1}", it->second, e.what()), LogColor::green);
            return;
        }
    }
    Installed()->Error(e.what(), LogColor::green);
}

void Log::Console(const std::string& message) {
    if (!Enable()) return;
    // Passing the message as an argument to "%s" keeps any percent sign in it literal.
    if (Options::Instance().Console == 1) std::printf("%s\n", message.c_str());
    // Called on the logger directly, which skips the level filter of Log::Debug.
    Installed()->Debug(message, LogColor::green);
}

void Log::TraceFormatted(const std::string& message) { Installed()->Trace(TraceText(message)); }

void Log::ErrorFormatted(const std::string& message) { Installed()->Error(TraceText(message), LogColor::green); }
