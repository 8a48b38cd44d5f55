/*
 * Splits and checks asset paths as plain text, without touching the file system. Except for the
 * backslash check in IsSafeRelative, only "/" counts as a separator, so paths from outside go
 * through Normalize first. Functions that return a string_view point into the caller's text.
 */
#include "engine/assets/AssetPath.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string AssetPath::Normalize(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

bool AssetPath::IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Using <= lets the loop see the empty segment after a trailing slash: for "a/", start becomes
    // 2, equal to the size, and the path is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string_view AssetPath::FileName(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view AssetPath::Stem(std::string_view path) {
    std::string_view file = FileName(path);
    auto dot = file.rfind('.');
    // A dot in first place belongs to the name, so ".hidden" has no extension.
    return dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot);
}

std::string AssetPath::Extension(std::string_view path) {
    std::string_view file = FileName(path);
    auto dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    std::string ext(file.substr(dot));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::string_view AssetPath::WithoutExtension(std::string_view path) {
    std::string_view file = FileName(path);
    auto dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return path;
    // For "Prefabs/UI/Panel.json" that is 21 - (10 - 5) = 16 characters, "Prefabs/UI/Panel".
    return path.substr(0, path.size() - (file.size() - dot));
}

}  // namespace engine
