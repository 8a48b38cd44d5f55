/*
 * Sends the messages of all levels through one private `WriteLine`, so the switch, the lock and
 * the flush apply alike to plain, formatted and exception messages. The level isn't written, and
 * the format variants render their text before the switch is looked at.
 */
#pragma once
#include <fstream>
#include <mutex>

#include "framework/ILog.h"

/// Writes plain lines (UTF-8, no time stamp, colours ignored) to a file, flushed after
/// every line. The file is truncated when opened, so no tail of an older log survives.
class FileLogger : public ILog {
public:
    explicit FileLogger(const std::string& path);
    bool Enable() const override { return enable_; }
    void SetEnable(bool value) override { enable_ = value; }
    void Trace(const std::string& message) override { WriteLine(message); }
    void Info(const std::string& message, LogColor) override { WriteLine(message); }
    void Warning(const std::string& message, LogColor) override { WriteLine(message); }
    void Debug(const std::string& message, LogColor) override { WriteLine(message); }
    void Error(const std::string& message, LogColor) override { WriteLine(message); }
    void Error(const std::exception& e) override { WriteLine(e.what()); }
    void TraceFormat(std::string_view format, const LogArgs& args) override { WriteLine(Render(format, args)); }
    void WarningFormat(std::string_view format, const LogArgs& args) override { WriteLine(Render(format, args)); }
    void InfoFormat(std::string_view format, const LogArgs& args) override { WriteLine(Render(format, args)); }
    void DebugFormat(std::string_view format, const LogArgs& args) override { WriteLine(Render(format, args)); }
    void ErrorFormat(std::string_view format, const LogArgs& args) override { WriteLine(Render(format, args)); }
    void Fatal(std::string_view format, const LogArgs& args) { WriteLine(Render(format, args)); }

    // False when the constructor could not open the path: an ofstream doesn't throw by default, so
    // later lines are then dropped without a sign.
    bool isOpen() const { return stream.is_open(); }

private:
    void WriteLine(const std::string& line);
    std::ofstream stream;
    // Held over the write and its flush, so lines from several threads don't mix.
    std::mutex mutex_;
    bool enable_ = true;
};
