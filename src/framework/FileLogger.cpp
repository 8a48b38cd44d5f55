/*
 * Opens the log file and writes the enabled lines to it, each flushed at once.
 */
#include "framework/FileLogger.h"

FileLogger::FileLogger(const std::string& path) : stream(path, std::ios::out | std::ios::trunc | std::ios::binary) {}

void FileLogger::WriteLine(const std::string& line) {
    if (!enable_) return;
    std::lock_guard lock(mutex_);
    stream << line << '\n';
    stream.flush();
}
