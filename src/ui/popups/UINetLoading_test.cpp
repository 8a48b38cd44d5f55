/*
 * Checks the waiting cover's texts and how the modal mask behaves while a click mask opens and
 * closes above it.
 */
#include "ui/popups/UINetLoading.h"

#include <gtest/gtest.h>

#include "config/FormulaTables.h"
#include "config/LanguageConfig.h"
#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/core/UIClickMask.h"
#include "ui/core/UIManager.h"
#include "ui/core/UIMaskManager.h"
#include "ui/core/UiComponents.h"
#include "ui/core/UiScreenSlots.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

// Supplies the title and message texts by language id and installs the screens before each test.
class MaskScreensTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        SetLanguages("500439,提示,提示,Notice,Notice,Notice,Notice\n"
                     "530081,请稍候,請稍候,Wait,Wait,Wait,Wait\n");
        InstallScreens();
    }
};

TEST_F(MaskScreensTest, NetLoadingShowsTitleAndMessageWithDots) {
    auto* ui = dynamic_cast<UINetLoading*>(UIManager::Instance().Show(UINetLoading::Path, {500439, 530081}));
    ASSERT_NE(ui, nullptr);
    const std::string message = "请稍候";
    EXPECT_EQ(ui->text_Title->text(), "提示");
    EXPECT_EQ(ui->text_Content->text(), message);
    // Forty steps of 0.05 make 2 seconds, enough for all six dots. Right after the show the
    // message still stands without them.
    for (int i = 0; i < 40; ++i) engine::Loop::Step(0.05);
    EXPECT_EQ(ui->text_Content->text(), message + "......");
    EXPECT_TRUE(UIManager::Instance().MaskImage()->enabled());

    // Showing the open cover again without ids must log the error.
    UIManager::Instance().Show(UINetLoading::Path, {});
    EXPECT_TRUE(Logged("UINetLoading: expects [title language id, message language id]"));
}

TEST_F(MaskScreensTest, ClickMaskOnTheGlobalLayerLeavesTheModalMaskAlone) {
    UIManager& m = UIManager::Instance();
    // The cover comes first because it is what switches the modal mask on; its place among its
    // siblings is noted before the click mask opens.
    m.Show(UINetLoading::Path, {500439, 530081});
    engine::SceneObject* mask = m.MaskImage()->gameObject();
    const int before = mask->transform()->GetSiblingIndex();
    auto* click = dynamic_cast<UIClickMask*>(m.Show(UIClickMask::Path));
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->SceneObjectInstance()->transform()->parent(), m.TransGlobal.get());
    EXPECT_TRUE(click->image_->raycastTarget());
    // If the click mask were treated like a pop-up, the modal mask would have moved to sit beneath
    // it.
    EXPECT_EQ(mask->transform()->GetSiblingIndex(), before);
    EXPECT_TRUE(m.MaskImage()->enabled());
    // The cover is still open here, so its mask has to stay on.
    m.Close(UIClickMask::Path, false, true, false);
    EXPECT_TRUE(m.MaskImage()->enabled()) << "a Global screen's close cancels no mask";
}

}  // namespace
