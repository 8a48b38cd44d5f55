#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Helpers for asset paths: "/"-separated, relative, with or without a file extension.
class AssetPath {
public:
    /// Every "\" turned into "/".
    static std::string Normalize(std::string_view path);
    /// A non-empty relative path with no ".." or empty segment, no leading "/", no "\"
    /// and no NUL: the only form accepted from bundle indexes and lookups.
    static bool IsSafeRelative(std::string_view path);
    /// The text after the last "/" (the whole path when there is none).
    static std::string_view FileName(std::string_view path);
    /// The file name without its extension.
    static std::string_view Stem(std::string_view path);
    /// The extension with its dot, lower-cased (".json"); empty when none.
    static std::string Extension(std::string_view path);
    /// The path without the extension of its file name.
    static std::string_view WithoutExtension(std::string_view path);
};

}  // namespace engine
