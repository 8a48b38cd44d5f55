#pragma once
#include <optional>
#include <string>

#include "data/json/JsonCodec.h"

/// Reads the battle data files from the packaged folder.
class BattleDataFile {
public:
    /// "folder" + id + ".bin" in the packaged folder, as a URI.
    static std::string FileUri(const std::string& folder, int id);
    /// The JSON of that file, or nothing when it is missing or not JSON (logged). Reads
    /// the file directly: the packaged folder is a plain folder here.
    static std::optional<data::JsonValue> Read(const std::string& folder, int id);
    /// The data error of a member of the wrong type.
    static void ReportBadMember(const std::string& source, const std::string& reason);
    /// The data error of a member every file of its kind must have; the defaults stand in.
    static void ReportMissingMember(const std::string& source, const char* key);
};
