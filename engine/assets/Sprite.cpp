#include "engine/assets/Sprite.h"

#include <memory>

#include "engine/assets/AssetStore.h"

namespace engine {

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot) {
    return AssetStore::Adopt(std::make_unique<Sprite>(texture, rect, pivot));
}

}  // namespace engine
