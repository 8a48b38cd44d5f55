#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Whole-file reads and writes. Reads answer nullopt when the file cannot be opened;
/// nothing here logs, the caller decides what a failure means. Safe from any thread.
class File {
public:
    /// True for a regular file (a folder at the path is not a file).
    static bool Exists(const std::string& path);
    static std::optional<Bytes> ReadAllBytes(const std::string& path);
    /// UTF-8 text; a leading byte-order mark is dropped unless `keepBom`.
    static std::optional<std::string> ReadAllText(const std::string& path, bool keepBom = false);
    /// The lines without their ends ("\n", "\r\n" or "\r").
    static std::optional<std::vector<std::string>> ReadAllLines(const std::string& path);
    /// Creates or truncates the file; false when it cannot be written.
    static bool WriteAllBytes(const std::string& path, const Bytes& bytes);
    static bool Delete(const std::string& path);

    /// Splits text into lines at "\n", "\r\n" or "\r".
    static std::vector<std::string> SplitLines(const std::string& text);
};

}  // namespace engine
