/*
 * Keeps a label's font, text and size in step with the current language. Enabling subscribes to
 * language changes and refreshes at once; each refresh picks the font, then the text, then the
 * size, as the size depends on both.
 */
#include "ui/CustomText/Text.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiRect.h"
#include "framework/Formula.h"
#include "resources/RsLoadManager.h"
#include "ui/ColorText.h"

namespace CustomText {

// Records the font before UpdateFont can replace it.
void Text::Awake() { m_original = font(); }

void Text::OnEnable() {
    if (!subscribed_) {
        languageKey_ = Formula::LanguageChanged().Add([this] { UpdateText(); });
        subscribed_ = true;
    }
    UpdateText();
}

void Text::OnDisable() {
    // The handler captures this label, so it must not stay registered.
    if (subscribed_) Formula::LanguageChanged().Remove(languageKey_);
    subscribed_ = false;
}

void Text::SetText(const std::string& value) {
    if (value == text()) return;
    engine::Text::SetText(value);
    UpdateTextSize();
}

void Text::SetTextLanguage(int languageId) { SetText(Formula::GetLanguage(languageId)); }

void Text::SetColorRGBA(const std::string& rgba) {
    SetColor(ColorText::ParseHtml("#" + rgba).value_or(engine::Color{0, 0, 0, 0}));
}

void Text::UpdateFont() {
    if (engine::Application::isPlaying() && engine::Application::platform() == engine::Platform::IOS &&
        Formula::CurLang() == "TH") {
        SetFont(RsLoadManager::Instance().Load<engine::Font>(ThaiFontPath));
    } else {
        SetFont(m_original.get());
    }
}

void Text::UpdateText() {
    UpdateFont();
    const std::string& name = gameObject()->name();
    if (name.rfind("LC_", 0) == 0) {
        const char* begin = name.data() + 3;
        const char* end = name.data() + name.size();
        int id = 0;
        auto [ptr, ec] = std::from_chars(begin, end, id);
        // The whole rest of the name must be a number: "LC_500427" loads text 500427, "LC_abc"
        // keeps its text.
        if (ec == std::errc() && ptr == end && begin != end) SetText(Formula::GetLanguage(id));
    }
    // Needed even after SetText, which returns early for an unchanged text although the font may
    // differ.
    UpdateTextSize();
}

void Text::UpdateTextSize() {
    if (!resizeTextForBestFit()) return;
    const engine::Vector2 size = uiRect()->rect().size();
    // Tries sizes from the largest down; if none fits, the font size stays unchanged.
    for (int s = resizeTextMaxSize(); s >= resizeTextMinSize(); --s) {
        engine::TextGenerationSettings settings = GetGenerationSettings({size.x - 1, size.y});
        settings.fontSize = s;
        settings.scaleFactor = 1;
        settings.resizeTextForBestFit = false;
        if (engine::TextLayout::GetPreferredHeight(text(), settings) < size.y) {
            SetFontSize(s);
            return;
        }
    }
}

}  // namespace CustomText
