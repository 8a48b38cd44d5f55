/*
 * Creates and copies materials and looks up their named values. The getters use find rather than
 * operator[], so asking for an unset name gives zero or null and adds no entry.
 */
#include "engine/assets/Material.h"

#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Texture2D.h"

namespace engine {

Material* Material::Create(Shader* shader) { return AssetStore::Adopt(std::make_unique<Material>(shader)); }

// Replaces the maps whole, so names that other lacks disappear here too.
void Material::CopyProperties(const Material& other) {
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
}

// The caller owns the copy, which is not yet in the store. Shader and textures are shared through
// their Refs, not duplicated.
std::unique_ptr<Asset> Material::CopyContent() const {
    auto copy = std::make_unique<Material>(shader_.get());
    copy->CopyProperties(*this);
    copy->SetName(name());
    return copy;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4::zero() : it->second;
}

Texture2D* Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

}  // namespace engine
