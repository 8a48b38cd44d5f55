/*
 * Builds widgets from their sample prefabs and checks the bindings against the prefabs' node
 * names. A failed lookup is only logged, so the first test searches the log for each widget's
 * AssetsName, and the second provokes such a failure on purpose. The other two look at real
 * values: the objects an item slot binds, and how a fragment item treats its colour text.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/widgets/ExObj/ExObjBuild5Buff.h"
#include "ui/widgets/ExObj/ExObjBuildGooseProduce.h"
#include "ui/widgets/ExObj/ExObjBuildingTitle.h"
#include "ui/widgets/ExObj/ExObjCharacFragItemLarge.h"
#include "ui/widgets/ExObj/ExObjCoinBtn.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/widgets/ExObj/ExObjComBtn02.h"
#include "ui/widgets/ExObj/ExObjItem.h"
#include "ui/widgets/ExObj/ExObjMoneyBtn.h"
#include "ui/widgets/ExObj/ExObjMoppingUPRewardItem.h"
#include "ui/widgets/ExObj/ExObjPhysBtn.h"
#include "ui/widgets/ExObj/ExObjQihuoDian.h"
#include "ui/widgets/ExObj/ExObjShopCommonBtn1.h"
#include "ui/widgets/ExObj/ExObjShopCommonBtn2.h"
#include "ui/widgets/ExObj/ExObjShopCommonBtn3.h"
#include "ui/widgets/ExObj/ExObjShopCommonBtn4.h"
#include "ui/widgets/ExObj/ExObjShopCommonBtn5.h"
#include "ui/widgets/ExObj/ExObjShopCommonBtn6.h"

namespace {

class ExObjTest : public ScreenTestBase {
protected:
    // Runs Check once for each listed type, in order, through a fold over the comma operator.
    template <class... W>
    void ExpectEveryChildBound() {
        (Check<W>(), ...);
    }
    // Creates one widget and expects no log line that mentions its prefab path, since a missing
    // child is reported under that path.
    template <class W>
    void Check() {
        auto widget = W::CreateInstance();
        // A fatal assertion returns from this Check only, so the widgets after it are still
        // tested.
        ASSERT_NE(widget, nullptr) << W::AssetsName;
        EXPECT_EQ(LinesWith(W::AssetsName).size(), 0u) << W::AssetsName;
    }
};

TEST_F(ExObjTest, EverySampleTemplateHasEveryChildItsWidgetNames) {
    // The list is kept by hand: a new widget is covered only once it is added here.
    ExpectEveryChildBound<ExObjBuild5Buff,
                          ExObjBuildGooseProduce,
                          ExObjBuildingTitle,
                          ExObjCharacFragItemLarge,
                          ExObjCoinBtn,
                          ExObjComBtn01,
                          ExObjComBtn02,
                          ExObjItem,
                          ExObjMoneyBtn,
                          ExObjMoppingUPRewardItem,
                          ExObjPhysBtn,
                          ExObjQihuoDian,
                          ExObjShopCommonBtn1,
                          ExObjShopCommonBtn2,
                          ExObjShopCommonBtn3,
                          ExObjShopCommonBtn4,
                          ExObjShopCommonBtn5,
                          ExObjShopCommonBtn6>();
}

// Uses a bare root with no Button and no children, so every lookup of ExObjItem has to fail
// without stopping the constructor.
TEST_F(ExObjTest, AMissingChildIsReportedAndLeftNull) {
    engine::SceneObject* root = engine::SceneObject::Create("ExObj_Item");
    auto* rect = engine::UiRect::Ensure(root);
    ExObjItem item(rect);
    EXPECT_EQ(item.button_self.get(), nullptr);
    EXPECT_EQ(item.text_Num.get(), nullptr);
    EXPECT_TRUE(Logged("Prefabs/UI/Common/ExObj_Item: no Text_Num"));
}

TEST_F(ExObjTest, ItemSlotBindsItsRootButtonAndChildren) {
    auto item = ExObjItem::CreateInstance();
    ASSERT_NE(item, nullptr);
    engine::SceneObject* root = item->recTrans->gameObject();
    // The button must be the root's own component, not one found on a child.
    EXPECT_EQ(item->button_self.get(), root->GetComponent<engine::Button>());
    EXPECT_EQ(item->image_Icon->gameObject()->name(), "Image_Icon");
    EXPECT_EQ(item->image_Plus->gameObject()->name(), "Image_Plus");
    EXPECT_EQ(item->text_Num->gameObject()->name(), "Text_Num");
}

// Calls SetItem twice on one widget: first with a text that is no colour for it, then with a
// hexadecimal colour.
TEST_F(ExObjTest, FragmentItemTintsOnlyForAColourText) {
    // "UI/Frag" below names this atlas and then its one sprite.
    engine::AssetTestHooks::Add("Atlas/UI", engine::SpriteAtlas::FromJson(
                                                "UI", R"({"sprites": [{"name": "Frag", "rect": [0, 0, 8, 8]}]})"));
    SpriteAtlasHelper::Instance().DoStart();
    auto frag = ExObjCharacFragItemLarge::CreateInstance();
    ASSERT_NE(frag, nullptr);
    // Read from the prefab, so the test does not depend on which colour the template has.
    const engine::Color before = frag->image_FragBG1->color();
    // The word "red" leaves both backgrounds untinted, while the icon and the count are still set.
    frag->SetItem("UI/Frag", "red", "x3");
    EXPECT_EQ(frag->image_FragBG1->color(), before);
    EXPECT_EQ(frag->image_FragBG2->color(), before);
    EXPECT_EQ(frag->image_FragIcon->sprite()->name(), "Frag");
    EXPECT_EQ(frag->text_Num->text(), "x3");

    frag->SetItem("UI/Frag", "FF000080", "12");
    // "FF000080" is read as red, green, blue, alpha: FF gives 1, and 80 is 128, so alpha is 128 /
    // 255, about 0.5.
    const engine::Color red{1, 0, 0, 128 / 255.0f};
    EXPECT_EQ(frag->image_FragBG1->color(), red);
    EXPECT_EQ(frag->image_FragBG2->color(), red);
    EXPECT_EQ(frag->text_Num->text(), "12");
}

}  // namespace
