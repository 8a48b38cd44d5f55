#pragma once
#include <optional>
#include <string>

namespace config {

/// The one place where table files are read: the whole text of the packaged file at
/// `path` (relative to the packaged data, e.g. "csv/FuncOpenConfig.csv"), or nothing
/// when it is missing or cannot be read. Synchronous; the caller waits.
std::optional<std::string> ReadConfigFile(const std::string& path);

}  // namespace config
