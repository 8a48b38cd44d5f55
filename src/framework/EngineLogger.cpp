/*
 * Turns log calls into console lines: plain messages get a colour tag, format calls are rendered
 * first, and the severity picks the console method. The write methods do not test the enable flag
 * themselves.
 */
#include "framework/EngineLogger.h"

#include "engine/core/Console.h"

using engine::Console;

namespace {
// The message is passed as an argument, not as part of the format, so braces inside it print as
// they stand.
std::string Tagged(const std::string& message, LogColor color) {
    return fmt::format("<color={0}>{1}</color>", LogColorName(color), message);
}
}  // namespace

// A template that does not match its arguments comes back unrendered instead of throwing into the
// caller: "{0} {1}" with one argument logs "{0} {1}".
std::string ILog::Render(std::string_view format, const LogArgs& args) {
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}

// Sets the console's switch along with the field, since Enable() reads only the field.
void EngineLogger::SetEnable(bool value) {
    _enabeld = value;
    Console::SetLogEnabled(value);
}

void EngineLogger::Trace(const std::string& message) { Console::Log(message); }
void EngineLogger::Info(const std::string& message, LogColor color) { Console::Log(Tagged(message, color)); }
void EngineLogger::Debug(const std::string& message, LogColor color) { Console::LogDebug(Tagged(message, color)); }
void EngineLogger::Warning(const std::string& message, LogColor color) {
    Console::LogWarning(Tagged(message, color));
}
void EngineLogger::Error(const std::string& message, LogColor color) { Console::LogError(Tagged(message, color)); }
void EngineLogger::Error(const std::exception& e) { Console::LogException(e.what()); }
void EngineLogger::TraceFormat(std::string_view format, const LogArgs& args) { Console::Log(Render(format, args)); }
void EngineLogger::InfoFormat(std::string_view format, const LogArgs& args) { Console::Log(Render(format, args)); }
void EngineLogger::DebugFormat(std::string_view format, const LogArgs& args) {
    Console::LogDebug(Render(format, args));
}
void EngineLogger::WarningFormat(std::string_view format, const LogArgs& args) {
    Console::LogWarning(Render(format, args));
}
void EngineLogger::ErrorFormat(std::string_view format, const LogArgs& args) {
    Console::LogError(Render(format, args));
}
