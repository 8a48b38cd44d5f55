/*
 * Implements the log interface on top of the engine console; callers read the enable flag here,
 * while setting it also reaches the console.
 */
#pragma once
#include "framework/ILog.h"

/// Writes to the engine's console with a colour tag; its `Enable` is also the engine's
/// global logging switch.
class EngineLogger : public ILog {
public:
    bool Enable() const override { return _enabeld; }
    void SetEnable(bool value) override;
    void Trace(const std::string& message) override;
    void Info(const std::string& message, LogColor color) override;
    void Warning(const std::string& message, LogColor color) override;
    void Debug(const std::string& message, LogColor color) override;
    void Error(const std::string& message, LogColor color) override;
    // Logs only the exception's what() text, with no colour tag.
    void Error(const std::exception& e) override;
    void TraceFormat(std::string_view format, const LogArgs& args) override;
    void WarningFormat(std::string_view format, const LogArgs& args) override;
    void InfoFormat(std::string_view format, const LogArgs& args) override;
    void DebugFormat(std::string_view format, const LogArgs& args) override;
    void ErrorFormat(std::string_view format, const LogArgs& args) override;

private:
    // Starts true without touching the console's switch; the two are first brought into step by a
    // call to SetEnable.
    bool _enabeld = true;
};
