#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

/// Turns a file's bytes into an asset by the file's extension: ".json" a template,
/// ".txt", ".bytes" and ".csv" a text asset, ".wav" an audio clip, ".spriteatlas" a sprite atlas, ".sprite" a loose sprite, ".font" a font
/// (the last three JSON). The asset is named
/// after the file without its extension. Null when the kind is unknown or the bytes are
/// not valid (logged by the kind's reader).
class AssetDecoder {
public:
    /// The extension of template files, the one kind of file that gives a template.
    static constexpr std::string_view TemplateExtension = ".json";

    static std::unique_ptr<Asset> Decode(std::string_view filePath, std::span<const std::uint8_t> bytes);
    /// The asset of a file read only at its first use, without reading it now: a template
    /// while `Template::ParsedAtFirstUse` lives. Null for a file to read and decode now.
    static std::unique_ptr<Asset> DecodeAtFirstUse(std::string_view filePath);
    static bool IsKnownKind(std::string_view filePath);
};

}  // namespace engine
