/*
 * Tests the raw image, both built from a template and added directly: the values a template sets,
 * the native size, the weak hold on a texture and the line in the screen dump. The last test
 * covers a camera's layer mask instead. Each test makes its own objects on the shared engine
 * fixture, whose log shows that a bad template value was refused.
 */
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/RenderTexture.h"
#include "engine/assets/Template.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UITestHooks.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

using RawImageTest = testing::EngineTest;

TEST_F(RawImageTest, TemplateSetsTextureAndUvRectAndNativeSizeIsTheShownPart) {
    // Registered under the path that the template's "texture" names, so it comes before the
    // template is read.
    AssetTestHooks::Add("Tex/Pic", std::unique_ptr<Asset>(new Texture2D(200, 100, TextureFormat::RGBA32, false, false)));
    // The anchors start out stretched, so the later check proves that SetNativeSize brings them
    // together.
    auto t = Template::FromJson("Pic", R"({"name": "Pic", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
        "components": [{"type": "RawImage", "texture": "Tex/Pic", "uvRect": [0, 0.25, 1, 0.5], "raycastTarget": false}]})");
    SceneObject* root = Instantiate(t.get());
    ASSERT_NE(root, nullptr);
    auto* image = root->GetComponent<RawImage>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->texture(), nullptr);
    EXPECT_EQ(image->texture()->width(), 200);
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_FLOAT_EQ(image->uvRect().y, 0.25f);

    image->SetNativeSize();
    auto* rect = image->uiRect();
    EXPECT_EQ(rect->anchorMax(), rect->anchorMin()) << "a fixed size needs no stretch";
    EXPECT_FLOAT_EQ(rect->sizeOffset().x, 200);
    EXPECT_FLOAT_EQ(rect->sizeOffset().y, 50) << "half the texture's height is shown";

    // With three numbers instead of four the object is still built: the value is logged as bad and
    // uvRect keeps its default height of 1.
    auto bad = Template::FromJson("Bad", R"({"name": "Bad", "components": [{"type": "RawImage", "uvRect": [0, 0, 1]}]})");
    SceneObject* built = Instantiate(bad.get());
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(Logged("\"uvRect\" is not 4 numbers"));
    EXPECT_FLOAT_EQ(built->GetComponent<RawImage>()->uvRect().height, 1) << "a short uvRect is refused, not read half";
}

// The image holds its texture through a Ref, so after the release texture() reads null although
// nobody called SetTexture.
TEST_F(RawImageTest, ARenderTargetShowsUntilItIsReleased) {
    auto* image = SceneObject::Create("Pic")->AddComponent<RawImage>();
    RenderTexture* rt = RenderTexture::Create(64, 32, 0);
    image->SetTexture(rt);
    EXPECT_EQ(image->texture(), rt);
    RenderTexture::ReleaseTemporary(rt);
    EXPECT_EQ(image->texture(), nullptr);
    image->SetNativeSize();  // nothing to size by: the rectangle stays
}

TEST_F(RawImageTest, TheScreenDumpListsAPictureByItsTexture) {
    Texture2D* loaded = AssetTestHooks::Add(
        "Tex/Pic", std::unique_ptr<Texture2D>(new Texture2D(20, 10, TextureFormat::RGBA32, false, false)));
    auto t = Template::FromJson("Canvas_Pic", R"({"name": "Canvas_Pic", "components": [{"type": "Canvas"}],
        "children": [{"name": "Pic", "rect": {"sizeOffset": [100, 100]}, "components": [{"type": "RawImage"}]}]})");
    SceneObject* root = Instantiate(t.get());
    ASSERT_NE(root, nullptr);
    auto* image = root->transform()->Find("Pic")->gameObject()->GetComponent<RawImage>();
    ASSERT_NE(image, nullptr);
    // Instantiate adds "(Clone)" to the root's name only; the child is listed by its path from
    // that root.
    const std::string head = "canvas Canvas_Pic(Clone)\n  image Canvas_Pic(Clone)/Pic: ";
    // An image without a texture still gets its line.
    EXPECT_EQ(UITestHooks::VisibleScreen(), head + "(none)\n");
    RenderTexture* rt = RenderTexture::Create(64, 32, 0);
    image->SetTexture(rt);
    EXPECT_EQ(UITestHooks::VisibleScreen(), head + "texture 64x32\n") << "a camera's target has no name";
    RenderTexture::ReleaseTemporary(rt);
    // A texture with a name is listed by it, in place of its size.
    loaded->SetName("Pic");
    image->SetTexture(loaded);
    EXPECT_EQ(UITestHooks::VisibleScreen(), head + "Pic\n");
}

TEST_F(RawImageTest, CameraDrawsOnlyTheLayersOfItsMask) {
    auto* camera = SceneObject::Create("Cam")->AddComponent<Camera>();
    const int ui = LayerMask::NameToLayer("UI"), dialogue = LayerMask::NameToLayer("Dialogue");
    EXPECT_TRUE(camera->Draws(ui) && camera->Draws(dialogue)) << "everything by default";
    camera->SetCullingMask(LayerMask::GetMask({"Dialogue"}));
    EXPECT_FALSE(camera->Draws(ui));
    EXPECT_TRUE(camera->Draws(dialogue));
    // -1 and 32 lie just outside the layers 0 to 31, and both must read as not drawn.
    EXPECT_FALSE(camera->Draws(-1));
    EXPECT_FALSE(camera->Draws(32));
}

}  // namespace
}  // namespace engine
