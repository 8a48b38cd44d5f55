#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// One row of a version list ("ABVersion.csv", "FileABVersion.txt", "csv/CSVVersion.txt"):
/// a header line, then "name,version,MD5" per file.
struct ABVersion {
    std::string AbName;
    std::int32_t Version = 0;
    std::string MD5;

    /// The rows of a list. Lines end at "\r", "\n" or both, empty ones are dropped, the
    /// first is the header. The name is taken as written, the version and the MD5 are
    /// trimmed. Lines the update cannot use (fewer than three fields, a version that is
    /// no 32-bit integer, a name given twice) are skipped with a log line.
    static std::vector<ABVersion> ParseList(const std::string& text);
};
