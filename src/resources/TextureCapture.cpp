/*
 * Renders a camera into an image, saves images as PNG, and converts between render textures,
 * textures and sprites. SaveCapture settles the size and the path, lets Capture draw and read back
 * the pixels, and passes the result to SaveTexture. Reading pixels works on the active render
 * texture, which is global state, so the methods that change it put the former one back. The
 * images returned are not destroyed here; that is left to the caller.
 */
#include "resources/TextureCapture.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "framework/Log.h"
#include "resources/AssetPathManager.h"

using engine::RenderTexture;
using engine::Texture2D;

engine::Texture2D* TextureCapture::SaveCapture(engine::Camera* targetCamera, CaptureSize captureSize,
                                               const std::string& outPutName, const std::string& outPut,
                                               float fixedSizeX, float fixedSizeY) {
    // The screen size is the starting value and stays in force when no other size applies, for
    // example CameraSize without a camera.
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    if (captureSize == CaptureSize::FixedSize) {
        // Tests the squared length of the size, so 0 by 0 counts as not given and the screen size
        // is kept.
        if (fixedSizeX * fixedSizeX + fixedSizeY * fixedSizeY < 1e-10f) {
            Log::Warning(
                "[SaveCapture]当前截屏方式为CaptureSize.FixedSize，且未指定区域像素范围。采用当前屏幕分辨率横纵像素值!",
                LogColor::green);
        } else {
            // The cast drops the fraction: 640.9 becomes 640.
            width = static_cast<int>(fixedSizeX);
            height = static_cast<int>(fixedSizeY);
        }
    } else if (captureSize == CaptureSize::CameraSize && targetCamera) {
        width = targetCamera->pixelWidth();
        height = targetCamera->pixelHeight();
    }
    // Folder and name are joined as they are, so a custom folder needs its closing slash: "shots/"
    // and "a.png" give "shots/a.png".
    const std::string path = outPut == DefaultOutput ? AssetPathManager::Instance().GetTemporaryCachePath(outPutName, false)
                                                     : outPut + outPutName;
    Texture2D* image = Capture(targetCamera, width, height);
    SaveTexture(path, image);
    return image;
}

engine::Texture2D* TextureCapture::Capture(engine::Camera* camera, int width, int height) {
    RenderTexture* target = RenderTexture::GetTemporary(width, height, 24, 8);
    // Both the camera's target and the active one are remembered, because the caller may be in the
    // middle of using them.
    RenderTexture* previousTarget = camera ? camera->targetTexture() : nullptr;
    RenderTexture* previousActive = RenderTexture::active();
    if (camera) {
        camera->SetTargetTexture(target);
        camera->Render();
    }
    // ReadPixels copies from the active render texture, so the target has to be active before the
    // image is filled.
    RenderTexture::SetActive(target);
    Texture2D* image = Texture2D::Create(width, height, engine::TextureFormat::ARGB32, false, true);
    image->SetFilterMode(engine::FilterMode::Point);
    image->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    // ReadPixels changes only the copy in main memory; Apply sends it to the graphics card.
    image->Apply();
    // The camera lets go of the temporary target before it is released; otherwise it would go on
    // drawing into a texture that may be reused.
    if (camera) camera->SetTargetTexture(previousTarget);
    RenderTexture::SetActive(previousActive);
    RenderTexture::ReleaseTemporary(target);
    return image;
}

engine::Texture2D* TextureCapture::Capture(engine::Camera* camera) {
    return Capture(camera, engine::Screen::width(), engine::Screen::height());
}

void TextureCapture::SaveTexture(const std::string& path, engine::Texture2D* texture) {
    if (!texture) return;
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no folder to make. With the error code passed, a failure here does not
    // throw; it surfaces when the write fails.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (!engine::File::WriteAllBytes(path, texture->EncodeToPNG())) {
        Log::Error("截图保存失败:" + path, LogColor::green);
        return;
    }
    Log::Info("已保存截图到:" + path, LogColor::green);
}

// Copies the render texture at its full size and gives null for null.
engine::Texture2D* TextureCapture::GetTexture2d(engine::RenderTexture* renderTexture) {
    if (!renderTexture) return nullptr;
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(renderTexture);
    Texture2D* image = Texture2D::Create(renderTexture->width(), renderTexture->height(), engine::TextureFormat::ARGB32);
    image->ReadPixels(engine::Rect(0, 0, static_cast<float>(renderTexture->width()),
                                   static_cast<float>(renderTexture->height())),
                      0, 0);
    image->Apply();
    RenderTexture::SetActive(previous);
    return image;
}

engine::RenderTexture* TextureCapture::Texture2DToRendertexture(engine::Texture2D* texture, int width, int height) {
    RenderTexture* target = RenderTexture::Create(width, height, 24);
    // Random write has to be chosen before Create, which allocates the texture with that setting.
    target->SetEnableRandomWrite(true);
    target->Create();
    // Blit stretches the source over the whole target, so the two sizes may differ. The target is
    // not a temporary one; the caller has to release it.
    RenderTexture::Blit(texture, target);
    return target;
}

// The sprite shows the area of the given size that starts at the texture's origin, with its pivot
// in the middle: for 64 by 32 that is the point 32, 16. It refers to the texture, which must
// outlive it.
engine::Sprite* TextureCapture::Texture2DToSprite(engine::Texture2D* texture, int width, int height) {
    return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                                  engine::Vector2(0.5f, 0.5f));
}
