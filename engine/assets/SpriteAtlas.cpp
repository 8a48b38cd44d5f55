/*
 * Builds a sprite atlas from JSON text and looks its sprites up by name. All sprites of one atlas
 * share a single texture, and any parse or shape error ends in one log line and a null result.
 */
#include "engine/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Console.h"

namespace engine {

// Linear scan: with duplicate names the first one added wins, and empty references are skipped.
Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const auto& s : sprites_)
        if (s && s->name() == spriteName) return s.get();
    return nullptr;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string name, std::string_view text) {
    try {
        auto j = nlohmann::json::parse(text);
        // Copies `name` instead of moving it, because the catch block still needs it for the log
        // line.
        auto atlas = std::make_unique<SpriteAtlas>(name);
        Texture2D* texture = Texture2D::Create(j.value("width", 512), j.value("height", 512));
        // A missing "sprites" key throws here, whereas a missing size falls back to 512.
        for (const auto& e : j.at("sprites")) {
            const auto r = e.at("rect").get<std::vector<float>>();
            if (r.size() != 4) throw std::runtime_error("a rect is not 4 numbers");
            const auto p = e.value("pivot", std::vector<float>{0.5f, 0.5f});
            if (p.size() != 2) throw std::runtime_error("a pivot is not 2 numbers");
            Sprite* s = Sprite::Create(texture, Rect(r[0], r[1], r[2], r[3]), Vector2(p[0], p[1]));
            s->SetName(e.at("name").get<std::string>());
            atlas->Add(s);
        }
        return atlas;
    } catch (const std::exception& e) {
        Console::LogError("Sprite atlas " + name + " is not valid: " + e.what());
        return nullptr;
    }
}

}  // namespace engine
