#include "resources/TextureCapture.h"

#include "engine/core/Loop.h"
#include "engine/input/InputInjection.h"
#include "resources/CameraCaptureTool.h"

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"
#include "framework/Log.h"

namespace {

std::uint32_t Be32(const engine::Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

class TextureCaptureTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::SetEnable(true);
        engine::Screen::SetResolution(64, 32);
        camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    }
    /// The pixel size written in a PNG file.
    std::pair<std::uint32_t, std::uint32_t> SizeOf(const std::string& path) {
        auto bytes = engine::File::ReadAllBytes(path);
        EXPECT_TRUE(bytes && bytes->size() > 24) << path;
        return bytes && bytes->size() > 24 ? std::pair{Be32(*bytes, 16), Be32(*bytes, 20)} : std::pair{0u, 0u};
    }
    engine::Camera* camera = nullptr;
};

TEST_F(TextureCaptureTest, FixedSizeOfZeroTakesTheScreenResolution) {
    auto* image = TextureCapture::SaveCapture(camera, TextureCapture::CaptureSize::FixedSize, "shot.png");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(Logged("[SaveCapture]当前截屏方式为CaptureSize.FixedSize，且未指定区域像素范围。采用当前屏幕分辨率横纵像素值!"));
    const std::string path = engine::Application::temporaryCachePath() + "/shot.png";
    EXPECT_EQ(SizeOf(path), (std::pair<std::uint32_t, std::uint32_t>{64, 32}));
    EXPECT_TRUE(Logged("已保存截图到:" + path));
}

TEST_F(TextureCaptureTest, FixedSizeAndFolderAreUsed) {
    const std::string folder = tempDir + "/shots/";
    TextureCapture::SaveCapture(camera, TextureCapture::CaptureSize::FixedSize, "a.png", folder, 10, 6);
    EXPECT_FALSE(Logged("[SaveCapture]"));
    EXPECT_EQ(SizeOf(folder + "a.png"), (std::pair<std::uint32_t, std::uint32_t>{10, 6}));
    EXPECT_EQ(camera->targetTexture(), nullptr);  // the camera's own target is back
}

TEST_F(TextureCaptureTest, CaptureReadsWhatTheCameraRendered) {
    camera->SetBackgroundColor({0, 1, 0, 1});
    engine::Texture2D* image = TextureCapture::Capture(camera, 4, 4);
    EXPECT_EQ(image->fill(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(image->filterMode(), engine::FilterMode::Point);
    engine::Sprite* sprite = TextureCapture::Texture2DToSprite(image, 4, 4);
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    engine::RenderTexture* rt = TextureCapture::Texture2DToRendertexture(image, 4, 4);
    EXPECT_TRUE(rt->enableRandomWrite());
    EXPECT_EQ(TextureCapture::GetTexture2d(rt)->fill(), image->fill());
    EXPECT_EQ(TextureCapture::GetTexture2d(nullptr), nullptr);
}

TEST_F(TextureCaptureTest, CaptureToolSavesOnTheCKey) {
    auto* tool = engine::SceneObject::Create("Tool")->AddComponent<CameraCaptureTool>();
    tool->CatureCamera = camera;
    tool->Path = tempDir;
    engine::Loop::Step(0.1);
    EXPECT_FALSE(std::filesystem::exists(tempDir + "/10000.png"));
    engine::InputInjection::KeyPress(engine::KeyCode::C);
    engine::Loop::Step(0.1);
    EXPECT_EQ(SizeOf(tempDir + "/10000.png"), (std::pair<std::uint32_t, std::uint32_t>{64, 32}));
}

}  // namespace
