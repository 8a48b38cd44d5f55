#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Path texts and folders.
class Path {
public:
    /// The folder part of a path ("" when it has none).
    static std::string GetDirectoryName(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    /// Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectory(const std::string& path);

    /// For names taken from outside lists and archives: true for a normalised relative
    /// path ("a/b.csv") with no "..", ".", empty part, leading "/", "\" or drive.
    static bool IsSafeRelative(std::string_view path);
};

}  // namespace engine
