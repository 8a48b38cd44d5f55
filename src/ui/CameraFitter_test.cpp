/*
 * Runs one orthographic fit on a landscape view and checks the measured view size and the
 * resulting sprite scale.
 */
#include "ui/CameraFitter.h"

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

class CameraFitterTest : public engine::testing::EngineTest {};

TEST_F(CameraFitterTest, OrthographicFitScalesToTheViewWidth) {
    // Set before the fitter wakes, because the camera's aspect is read then.
    engine::Screen::SetResolution(1920, 1080);
    engine::SceneObject* camObj = engine::SceneObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    engine::SceneObject* bg = engine::SceneObject::Create("Bg");
    // Kept inactive until the sprite is assigned, so that the fitter wakes with its renderer and
    // sprite in place.
    bg->SetActive(false);
    auto* renderer = bg->AddComponent<engine::SpriteRenderer>();
    // 1000 pixels at 100 pixels per unit: 10 units wide.
    renderer->SetSprite(engine::Sprite::Create(engine::Texture2D::Create(1000, 500), engine::Rect(0, 0, 1000, 500),
                                               {0.5f, 0.5f}));
    auto* fit = bg->AddComponent<SpriteAdapter>();
    bg->SetActive(true);
    engine::Loop::Step(0.1);
    // An orthographic size of 5 makes the view 10 high, and 10 * 1920 / 1080 is about 17.78 wide.
    EXPECT_NEAR(fit->cameraSize().x, 17.78f, 0.01f);
    EXPECT_FLOAT_EQ(fit->cameraSize().y, 10);
    // 17.78 over the sprite's 10 units gives 1.778. The height gets the same factor although the
    // sprite is only 5 units high.
    EXPECT_NEAR(bg->transform()->localScale().x, 1.778f, 0.001f);
    EXPECT_NEAR(bg->transform()->localScale().y, 1.778f, 0.001f);
}

}  // namespace
