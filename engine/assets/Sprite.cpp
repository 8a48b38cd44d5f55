/*
 * Builds sprites from a texture area or from a small JSON description, and derives their local
 * bounds. Sprites made by Create go to the asset store, while FromJson and CopyContent leave
 * ownership with the caller.
 */
#include "engine/assets/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Console.h"

namespace engine {

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    return AssetStore::Adopt(std::make_unique<Sprite>(texture, rect, pivot, pixelsPerUnit));
}

std::unique_ptr<Asset> Sprite::CopyContent() const {
    auto copy = std::make_unique<Sprite>(texture_.get(), rect_, pivot_, pixelsPerUnit_);
    copy->SetName(name());
    return copy;
}

Bounds Sprite::bounds() const {
    // A zero or negative scale falls back to 100, which avoids dividing by zero.
    const float ppu = pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 100;
    const Vector3 size{rect_.width / ppu, rect_.height / ppu, 0};
    // The pivot is the local origin: a 64 by 64 area at 100 pixels per unit with pivot (0, 0) has
    // its centre at (0.32, 0.32).
    const Vector3 center{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0};
    return Bounds(center, size);
}

std::unique_ptr<Sprite> Sprite::FromJson(std::string name, std::string_view text) {
    try {
        auto j = nlohmann::json::parse(text);
        const int w = j.value("width", 64), h = j.value("height", 64);
        const auto p = j.value("pivot", std::vector<float>{0.5f, 0.5f});
        // Checked before the texture is created, so a bad size or pivot count makes none.
        if (p.size() != 2 || w <= 0 || h <= 0) throw std::runtime_error("bad size or pivot");
        auto s = std::make_unique<Sprite>(Texture2D::Create(w, h), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                          Vector2(p[0], p[1]), j.value("pixelsPerUnit", 100.0f));
        s->SetName(std::move(name));
        return s;
    } catch (const std::exception& e) {
        Console::LogError("Sprite " + name + " is not valid: " + e.what());
        return nullptr;
    }
}

}  // namespace engine
