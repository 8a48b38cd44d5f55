/*
 * Tests labels against a one-row language table held by the fixture. They cover text following the
 * language, the Thai font on iOS, the best-fit size search and colour parsing. Changing the
 * current language is what makes enabled labels refresh.
 */
#include "ui/CustomText/Text.h"

#include <gtest/gtest.h>

#include "config/LanguageConfig.h"
#include "engine/assets/Font.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiRect.h"
#include "framework/ConfigHooks.h"
#include "framework/Formula.h"
#include "ui/testing/UiTestBase.h"

namespace {

class CustomTextTest : public UiTestBase {
protected:
    void SetUp() override {
        UiTestBase::SetUp();
        row.ID = 500427;
        row.EN = "Start";
        row.TH = "เริ่ม";
        // Only this row's id resolves, and only for EN and TH.
        ConfigHooks::SetLanguageTable([this](int id) { return id == row.ID ? &row : nullptr; },
                                      [](const LanguageConfig& r, const std::string& lang) -> std::optional<std::string> {
                                          if (lang == "EN") return r.EN;
                                          if (lang == "TH") return r.TH;
                                          return std::nullopt;
                                      });
        Formula::SetCurLang("EN");
    }
    // Builds the label inactive so that its font and text are set before it wakes, records the
    // original font and refreshes. The text "keep" shows whether that refresh replaced it.
    CustomText::Text* Label(const std::string& name, engine::Font* font = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->SetActive(false);
        auto* t = o->AddComponent<CustomText::Text>();
        t->SetFont(font);
        t->SetText("keep");
        o->SetActive(true);
        return t;
    }
    LanguageConfig row;
};

TEST_F(CustomTextTest, LanguageLabelsFollowTheLanguage) {
    CustomText::Text* lc = Label("LC_500427");
    CustomText::Text* letters = Label("LC_abc");
    EXPECT_EQ(lc->text(), "Start");
    EXPECT_EQ(letters->text(), "keep");
    Formula::SetCurLang("TH");
    EXPECT_EQ(lc->text(), "เริ่ม");
    // Disabling drops the subscription, so the switch to EN leaves the Thai text in place.
    lc->gameObject()->SetActive(false);
    Formula::SetCurLang("EN");
    EXPECT_EQ(lc->text(), "เริ่ม") << "a disabled label does not listen";
}

TEST_F(CustomTextTest, ThaiFontOnIosOnly) {
    // Two distinct fonts let the pointer comparisons tell the label's own font from the Thai one.
    auto* own = engine::AssetTestHooks::Add("Font/Own", std::make_unique<engine::Font>("Own"));
    auto* thai = engine::AssetTestHooks::Add("Font/TAHOMABD", std::make_unique<engine::Font>("TAHOMABD"));
    engine::Application::SetPlatform(engine::Platform::IOS);
    CustomText::Text* label = Label("Title", own);
    EXPECT_EQ(label->font(), own);
    Formula::SetCurLang("TH");
    EXPECT_EQ(label->font(), thai);
    Formula::SetCurLang("EN");
    // Leaving Thai restores the font recorded when the label woke.
    EXPECT_EQ(label->font(), own);
    // The font is chosen anew at the next language change, so TH is set again after the platform
    // switch.
    engine::Application::SetPlatform(engine::Platform::Android);
    Formula::SetCurLang("TH");
    EXPECT_EQ(label->font(), own);
}

TEST_F(CustomTextTest, BestFitTakesTheLargestSizeBelowTheHeight) {
    CustomText::Text* label = Label("Fit");
    // The rect and the size limits are set before the text, because changing the text runs the
    // size search.
    label->uiRect()->SetSizeOffset({201, 90});
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(20);
    label->SetResizeTextMaxSize(40);
    // 20 narrow letters at width 200 (the rect less 1): size s fits 400/s letters a line,
    // a line is 1.2 s high. 40 to 38 give 2 lines of 96 to 91.2; 37 gives 88.8 < 90.
    label->SetText("aaaaaaaaaaaaaaaaaaaa");
    EXPECT_EQ(label->fontSize(), 37);
    label->SetColorRGBA("FF000080");
    // Hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(label->color().a, 0.502f, 1e-3);
    // Two characters are neither six nor eight, so parsing fails and the fallback colour applies.
    label->SetColorRGBA("zz");
    EXPECT_EQ(label->color(), (engine::Color{0, 0, 0, 0}));
}

}  // namespace
