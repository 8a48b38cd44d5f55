/*
 * Leans on std::filesystem for the folder work, using the error-code overloads so that a failed
 * call gives false instead of throwing.
 */
#include "engine/platform/Path.h"

#include <filesystem>

namespace engine {

std::string Path::GetDirectoryName(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

bool Path::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool Path::CreateDirectory(const std::string& path) {
    std::error_code ec;
    // The error is ignored because the folder check below decides, so a folder that already exists
    // counts as success.
    std::filesystem::create_directories(path, ec);
    return DirectoryExists(path);
}

bool Path::IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Running up to and including size() catches a trailing slash: "a/" gives "a", then an empty
    // part, and is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine
