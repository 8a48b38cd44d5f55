/*
 * Implements an image whose pixels are all one fill colour, so reading, copying and encoding work
 * from that colour and the size alone. `Create` hands ownership to the asset store and returns a
 * plain pointer.
 */
#include "engine/assets/Texture2D.h"

#include <algorithm>
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PngEncoder.h"
#include "engine/assets/RenderTexture.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

Texture2D::Texture2D(int w, int h, TextureFormat f, bool mip, bool lin)
    : width_(std::max(w, 0)), height_(std::max(h, 0)), format_(f), mipChain_(mip), linear_(lin) {}

Texture2D* Texture2D::Create(int w, int h, TextureFormat f, bool mip, bool lin) {
    return AssetStore::Adopt(std::make_unique<Texture2D>(w, h, f, mip, lin));
}

Texture2D* Texture2D::blackTexture() {
    static Ref<Texture2D> black;
    // Made again if the earlier one was destroyed. The default fill is already opaque black.
    if (!black) {
        black = Create(4, 4);
        black->SetName("black");
    }
    return black.get();
}

void Texture2D::ReadPixels(Rect, int, int) {
    // The rectangle and target position have no effect; without an active render target the fill
    // stays as it was.
    if (RenderTexture* rt = RenderTexture::active()) fill_ = rt->fill();
}

std::vector<Color> Texture2D::GetPixels() const {
    return std::vector<Color>(static_cast<std::size_t>(width_) * height_, fill_);
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width_) * height_ * 4);
    for (int i = 0; i < width_ * height_; ++i)
        rgba.insert(rgba.end(), {Byte(fill_.r), Byte(fill_.g), Byte(fill_.b), Byte(fill_.a)});
    return PngEncoder::Encode(width_, height_, rgba);
}

}  // namespace engine
