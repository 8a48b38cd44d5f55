/*
 * Chooses an asset reader from a path's extension and names the result after the file's stem. Both
 * decode functions and IsKnownKind rely on KindOf, so they agree on which files are known.
 * Templates have a second route that puts off parsing while Template::ParsedAtFirstUse is active.
 */
#include "engine/assets/AssetDecoder.h"

#include <string>

#include "engine/assets/AssetPath.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/Shader.h"

namespace engine {
namespace {

enum class Kind { Unknown, Template, Text, Clip, Atlas, Sprite, Font, Shader, Material };

// Extension lower-cases its result, so "Button.WAV" is a Clip; a name with no extension is
// Unknown. A new kind needs a line here and a case in Decode.
Kind KindOf(std::string_view filePath) {
    std::string ext = AssetPath::Extension(filePath);
    if (ext == AssetDecoder::TemplateExtension) return Kind::Template;
    if (ext == ".txt" || ext == ".bytes" || ext == ".csv") return Kind::Text;
    if (ext == ".wav") return Kind::Clip;
    if (ext == ".spriteatlas") return Kind::Atlas;
    if (ext == ".sprite") return Kind::Sprite;
    if (ext == ".font") return Kind::Font;
    if (ext == ".shader") return Kind::Shader;
    if (ext == ".mat") return Kind::Material;
    return Kind::Unknown;
}

// A view of the same memory, with no copy and no terminating NUL; it is valid only as long as the
// bytes are.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool AssetDecoder::IsKnownKind(std::string_view filePath) { return KindOf(filePath) != Kind::Unknown; }

// Null here means "read the file and call Decode", not failure. The full path is passed along with
// the stem because the file is read later.
std::unique_ptr<Asset> AssetDecoder::DecodeAtFirstUse(std::string_view filePath) {
    if (KindOf(filePath) != Kind::Template || !Template::ParsedAtFirstUse::Active()) return nullptr;
    return Template::FromFileAtFirstUse(std::string(AssetPath::Stem(filePath)), std::string(filePath));
}

std::unique_ptr<Asset> AssetDecoder::Decode(std::string_view filePath, std::span<const std::uint8_t> bytes) {
    std::string name(AssetPath::Stem(filePath));
    switch (KindOf(filePath)) {
        case Kind::Template:
            // The text is copied into a string here, since the caller's bytes may be gone by the
            // time it is parsed.
            if (Template::ParsedAtFirstUse::Active())
                return Template::FromJsonAtFirstUse(std::move(name), std::string(AsText(bytes)));
            return Template::FromJson(std::move(name), AsText(bytes));
        case Kind::Text:
            // The text asset gets its own copy of the bytes, so it does not depend on the caller's
            // buffer.
            return std::make_unique<TextAsset>(std::move(name), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        case Kind::Clip: {
            auto clip = AudioClip::FromWav(std::move(name), bytes);
            // Logged here, where the full path is known; FromWav is given only the stem.
            if (!clip) Console::LogError("Audio clip " + std::string(filePath) + " is not a PCM wave file");
            return clip;
        }
        case Kind::Atlas:
            return SpriteAtlas::FromJson(std::move(name), AsText(bytes));
        case Kind::Sprite:
            return Sprite::FromJson(std::move(name), AsText(bytes));
        case Kind::Font:
            return Font::FromJson(std::move(name), AsText(bytes));
        case Kind::Shader:
            // Only the name is used, so the content of a shader file cannot make the decode fail.
            return std::make_unique<Shader>(std::move(name));
        case Kind::Material: {
            // Headless, a material is its named values: the shader it names is not drawn.
            auto material = std::make_unique<Material>(nullptr);
            material->SetName(std::move(name));
            return material;
        }
        case Kind::Unknown:
            break;
    }
    return nullptr;
}

}  // namespace engine
