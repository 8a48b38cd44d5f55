#pragma once
#include <optional>
#include <string>

#include "engine/platform/File.h"
#include "framework/FrameworkConfig.h"

namespace NuvoFramework {

/// The binary form of `FrameworkConfig`: the magic "HDFC", a little-endian uint16
/// version, then every field in a fixed order (int32, IEEE float32, bool as one byte
/// 0 or 1, text as uint32 length + UTF-8 bytes). Nothing may follow the last field.
class FrameworkConfigFile {
public:
    static constexpr std::uint16_t Version = 1;

    static engine::Bytes Write(const FrameworkConfig& config);
    /// Nullopt for anything that is not exactly one record of a known version; `error`
    /// then says why.
    static std::optional<FrameworkConfig> Read(const engine::Bytes& bytes, std::string* error = nullptr);
};

}  // namespace NuvoFramework
