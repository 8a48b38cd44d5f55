#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Whole-file reads for the asset loaders; safe from any thread.
class AssetFile {
public:
    /// The file's bytes, or none when it is missing or unreadable.
    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path);
};

}  // namespace engine
