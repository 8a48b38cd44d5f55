#pragma once
#include <functional>
#include <string>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// The sprites the item records ask of the UI layer above them: an icon by name from the
/// sprite atlases, and a picture in the player's language. The UI installs the sources at
/// start-up; until then no icon is found and nothing is drawn. Main thread only; cleared
/// by the engine reset.
class IconSprites {
public:
    using SpriteFunc = std::function<engine::Sprite*(const std::string&)>;
    using LangSpriteFunc = std::function<void(engine::Image*, const std::string&)>;

    /// `SpriteAtlasHelper.GetSprite` by name.
    static void SetSource(SpriteFunc fn);
    /// `Formula.SetSpriteByLang`.
    static void SetLangSource(LangSpriteFunc fn);

    static engine::Sprite* Get(const std::string& name);
    static void SetByLang(engine::Image* image, const std::string& name);
};
