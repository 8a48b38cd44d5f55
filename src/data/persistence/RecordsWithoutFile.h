#pragma once
#include <string>

namespace NuvoFramework::Persistent {

/// The records that had no file when this start loaded them, with the text each loaded
/// as (its fresh values, a cloud copy or a packaged file): while one still holds that
/// text it needs no file, since the next start loads it the same way. A first start then
/// writes only what it changed. Safe from any thread.
class RecordsWithoutFile {
public:
    static void Note(const std::string& name, std::string json);
    /// True when the record `name` had no file at its load and `json` is what it loaded as.
    static bool LoadedAs(const std::string& name, const std::string& json);
    /// Before the records load again (a restart).
    static void Clear();
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RecordsWithoutFile;
