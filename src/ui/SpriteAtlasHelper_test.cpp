/*
 * Checks the sprite lookups and the answers to engine atlas requests against a small test atlas.
 * The lookup test runs its steps on one helper, so later steps rely on the atlas that earlier ones
 * loaded.
 */
#include "ui/SpriteAtlasHelper.h"

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "ui/testing/UiTestBase.h"

namespace {

class SpriteAtlasHelperTest : public UiTestBase {
protected:
    // The base set-up comes first because the helper loads through the resource manager that it
    // installs.
    void SetUp() override {
        UiTestBase::SetUp();
        engine::AssetTestHooks::Add("Atlas/UI", engine::SpriteAtlas::FromJson(
                                                    "UI", R"({"sprites": [{"name": "Icon", "rect": [0, 0, 8, 8]}]})"));
        helper().DoStart();
    }
    SpriteAtlasHelper& helper() { return SpriteAtlasHelper::Instance(); }
    std::string NameOf(engine::Sprite* s) { return s ? s->name() : "null"; }
};

TEST_F(SpriteAtlasHelperTest, LookupsByPathAndByAtlas) {
    engine::Sprite* def = helper().Default.get();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->texture(), engine::Texture2D::blackTexture());
    EXPECT_EQ(helper().GetSprite(""), def);

    // Atlas name and sprite name: loaded from "Atlas/UI" once, the second call cached.
    EXPECT_EQ(NameOf(helper().GetSprite("UI/Icon")), "Icon");
    // Taken after the first lookup, so the later comparison shows that the repeat added no load,
    // whatever the count was before.
    const int loads = engine::AssetTestHooks::LoadCount("Atlas/UI");
    EXPECT_EQ(helper().sSpritesDic.count("UI/Icon"), 1u);
    EXPECT_EQ(NameOf(helper().GetSprite("UI/Icon")), "Icon");
    EXPECT_EQ(engine::AssetTestHooks::LoadCount("Atlas/UI"), loads);

    // A bare name searches the loaded atlases.
    EXPECT_EQ(NameOf(helper().GetSprite("Icon")), "Icon");

    // Found nowhere: the default, not cached, searched again next time.
    EXPECT_EQ(helper().GetSprite("Nothing"), def);
    EXPECT_EQ(helper().sSpritesDic.count("Nothing"), 0u);
    // The asset appears only after the failed lookup; finding it now proves that the miss was not
    // remembered.
    engine::AssetTestHooks::Add("Nothing", engine::Sprite::FromJson("Nothing", "{}"));
    EXPECT_EQ(NameOf(helper().GetSprite("Nothing")), "Nothing");

    // A missing atlas in the two-argument form: the default, nothing cached.
    EXPECT_EQ(helper().GetSprite("Icon", "Missing"), def);
    EXPECT_FALSE(helper().AtlasDic.ContainsKey("Missing"));
    // Loose sprites by a longer path.
    engine::AssetTestHooks::Add("LoadImage/a/b", engine::Sprite::FromJson("b", "{}"));
    // Three parts match neither the bare-name nor the atlas form, so the whole path goes straight
    // to the loose loader.
    EXPECT_EQ(NameOf(helper().GetSprite("LoadImage/a/b")), "b");
}

TEST_F(SpriteAtlasHelperTest, AnswersLateAtlasRequests) {
    // One request passes through both handlers: the first loads and hands over the atlas, the
    // second logs its registration.
    engine::SpriteAtlas* got = engine::AtlasRequests::Request("UI");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name(), "UI");
    EXPECT_TRUE(Logged(">>>>>>>Request sprite atlas: UI"));
    EXPECT_TRUE(Logged(">>>>>>>AtlasRegistered: UI"));
    EXPECT_EQ(engine::AtlasRequests::Request("Nope"), nullptr);
    EXPECT_TRUE(helper().AtlasDic.ContainsKey("Nope")) << "cached even when nothing loaded";
    helper().DoEnd();
    // "UI" is still in the helper's map, so the null shows that the handler itself is gone.
    EXPECT_EQ(engine::AtlasRequests::Request("UI"), nullptr);
}

}  // namespace
