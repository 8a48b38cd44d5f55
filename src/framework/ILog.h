#pragma once
#include <fmt/args.h>
#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "framework/LogColor.h"

/// Arguments of the formatted log forms; "{0}", "{1}" in the format are positional.
using LogArgs = fmt::dynamic_format_arg_store<fmt::format_context>;

/// A logger behind `Log`.
class ILog {
public:
    virtual ~ILog() = default;
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool value) = 0;
    virtual void Trace(const std::string& message) = 0;
    virtual void Info(const std::string& message, LogColor color) = 0;
    virtual void Warning(const std::string& message, LogColor color) = 0;
    virtual void Debug(const std::string& message, LogColor color) = 0;
    virtual void Error(const std::string& message, LogColor color) = 0;
    virtual void Error(const std::exception& e) = 0;
    virtual void TraceFormat(std::string_view format, const LogArgs& args) = 0;
    virtual void WarningFormat(std::string_view format, const LogArgs& args) = 0;
    virtual void InfoFormat(std::string_view format, const LogArgs& args) = 0;
    virtual void DebugFormat(std::string_view format, const LogArgs& args) = 0;
    virtual void ErrorFormat(std::string_view format, const LogArgs& args) = 0;

    /// Formats with positional arguments; a format whose placeholders do not fit its
    /// arguments (a stack trace with braces, say) is written as it stands.
    static std::string Render(std::string_view format, const LogArgs& args);
};
