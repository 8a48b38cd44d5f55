#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

enum class TextureFormat { ARGB32, RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear, Trilinear };

/// An image. Headless pixels are one fill colour; size, format and PNG output are real.
/// Made by `Create`, owned by the asset store until destroyed.
class Texture2D : public Texture {
public:
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             bool mipChain = false, bool linear = false);
    /// The built-in black texture.
    static Texture2D* blackTexture();

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    bool linear() const { return linear_; }
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode f) { filter_ = f; }

    /// Reads from the active render target (its fill) into this image.
    void ReadPixels(Rect source, int destX, int destY);
    void Apply() {}
    std::vector<Color> GetPixels() const;
    Color fill() const { return fill_; }
    void SetFill(Color c) { fill_ = c; }
    std::vector<std::uint8_t> EncodeToPNG() const;

    Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear);

private:
    int width_, height_;
    TextureFormat format_;
    bool mipChain_, linear_;
    FilterMode filter_ = FilterMode::Bilinear;
    Color fill_{0, 0, 0, 1};
};

}  // namespace engine
