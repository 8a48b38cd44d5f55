#pragma once
#include <string>

#include "engine/assets/RenderTexture.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Camera.h"

/// Renders a camera into an image and saves it as PNG (a development aid).
class TextureCapture {
public:
    enum class CaptureSize { CameraSize = 0, ScreenResolution = 1, FixedSize = 2 };

    static constexpr const char* DefaultOutput = "default";

    /// Captures at the chosen size and writes `outPut` + `outPutName`, or the temporary
    /// cache path of the name when `outPut` is "default".
    static engine::Texture2D* SaveCapture(engine::Camera* targetCamera, CaptureSize captureSize,
                                          const std::string& outPutName, const std::string& outPut = DefaultOutput,
                                          float fixedSizeX = 0, float fixedSizeY = 0);
    static engine::Texture2D* Capture(engine::Camera* camera, int width, int height);
    /// At the screen's size.
    static engine::Texture2D* Capture(engine::Camera* camera);
    static void SaveTexture(const std::string& path, engine::Texture2D* texture);
    static engine::Texture2D* GetTexture2d(engine::RenderTexture* renderTexture);
    static engine::RenderTexture* Texture2DToRendertexture(engine::Texture2D* texture, int width, int height);
    static engine::Sprite* Texture2DToSprite(engine::Texture2D* texture, int width, int height);
};
