#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"

namespace engine {



/// A named set of sprites packed on one texture.
class SpriteAtlas : public Asset {
public:
    explicit SpriteAtlas(std::string name) { SetName(std::move(name)); }

    /// A sprite by name, or null.
    Sprite* GetSprite(std::string_view spriteName) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    void Add(Sprite* sprite) { sprites_.emplace_back(sprite); }

    /// An atlas file: {"width": 512, "height": 512, "sprites": [{"name": "icon",
    /// "rect": [x, y, w, h], "pivot": [0.5, 0.5]}]}; null with a log line when invalid.
    static std::unique_ptr<SpriteAtlas> FromJson(std::string name, std::string_view text);

private:
    std::vector<Ref<Sprite>> sprites_;
};

}  // namespace engine
