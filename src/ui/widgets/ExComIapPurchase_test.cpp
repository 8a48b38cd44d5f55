/*
 * Checks one purchase tile made from its template: the texts and discount tag, the scaling, and
 * the click callback. Set fills the tile with fixed content, and its callback appends each
 * reported index to clicks, which the click test reads.
 */
#include "ui/widgets/ExComIapPurchase.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

class IapPurchaseTileTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        tile = ExComIapPurchase::CreateInstance();
        ASSERT_NE(tile, nullptr);
    }
    void Set(int id, int discount, float scale = 1, float efx = 1) {
        tile->SetExCom(id, 12345, "$0.99", "Shop/ShortCoin", discount, efx, scale, [this](int i) { clicks.push_back(i); });
    }
    std::unique_ptr<ExComIapPurchase> tile;
    std::vector<int> clicks;
};

TEST_F(IapPurchaseTileTest, ShowsTheAmountPriceAndADiscountTagBelowAHundred) {
    struct Case {
        int discount;
        bool tag;
        const char* text;
    };
    // 99 and 100 lie on either side of the tag's limit; a null text skips the label check where
    // the tag is hidden.
    for (const Case& c : {Case{30, true, "30% OFF"}, Case{99, true, "99% OFF"}, Case{100, false, nullptr}}) {
        SCOPED_TRACE(c.discount);
        Set(0, c.discount);
        EXPECT_EQ(tile->recTrans_Image_Discount->gameObject()->IsActiveSelf(), c.tag);
        if (c.text) {
            EXPECT_EQ(tile->text_Discount->text(), c.text);
        }
    }
    EXPECT_EQ(tile->text_Num->text(), "12,345");
    EXPECT_EQ(tile->text_TextPrice->text(), "$0.99");
    EXPECT_NE(tile->image_ItemIcon->overrideSprite(), nullptr);
}

TEST_F(IapPurchaseTileTest, ScalesTheBackgroundButKeepsTheButtonsSize) {
    Set(0, 100, 2, 1.5f);
    EXPECT_EQ(tile->recTrans_Image_Bg->localScale().x, 2);
    EXPECT_EQ(tile->recTrans_Image_Bg->localScale().z, 1);
    // The button gets 1 / 2 = 0.5, which the background's 2 brings back to the overall scale of 1
    // checked next.
    EXPECT_EQ(tile->button_Purchase->transform()->localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(tile->button_Purchase->transform()->lossyScale().x, 1) << "kept at its size";
    EXPECT_EQ(tile->recTrans_UI_VFX_ShopStar->gameObject()->GetComponent<engine::UIParticle>()->scale, 1.5f);
}

TEST_F(IapPurchaseTileTest, AClickReportsTheTileIndexUntilClosed) {
    Set(3, 100);
    // Refilling replaces index 3 and its listener, so one press must give a single 2.
    Set(2, 100);
    tile->button_Purchase->Press();
    EXPECT_EQ(clicks, std::vector<int>{2}) << "set twice, one listener";
    tile->CloseExCom();
    EXPECT_EQ(tile->_id, -1);
    // The button still has its listener here; the cleared callback is what keeps clicks at one
    // entry.
    tile->button_Purchase->Press();
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
