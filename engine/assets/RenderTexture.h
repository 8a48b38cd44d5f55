#pragma once
#include "engine/assets/Texture.h"
#include "engine/math/Color.h"

namespace engine {

class Texture2D;

/// An off-screen render target. Headless: its pixels are one fill colour.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth);

    static RenderTexture* Create(int width, int height, int depth);
    static RenderTexture* GetTemporary(int width, int height, int depth, int antiAliasing = 1);
    static void ReleaseTemporary(RenderTexture* rt);
    /// The target reads go to; null is the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* rt);
    /// Copies `source` into `dest` (a full-screen blit).
    static void Blit(const Texture2D* source, RenderTexture* dest);

    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depth_; }
    int antiAliasing() const { return antiAliasing_; }
    void SetAntiAliasing(int n) { antiAliasing_ = n; }
    bool enableRandomWrite() const { return randomWrite_; }
    void SetEnableRandomWrite(bool on) { randomWrite_ = on; }
    bool Create() { return true; }
    Color fill() const { return fill_; }
    void SetFill(Color c) { fill_ = c; }

private:
    int width_, height_, depth_;
    int antiAliasing_ = 1;
    bool randomWrite_ = false;
    Color fill_{0, 0, 0, 1};
};

}  // namespace engine
