#pragma once
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace CustomText {

/// The game's label: a label named "LC_" + a language id shows that text and follows
/// language changes, the font switches to "Font/TAHOMABD" for Thai on iOS, and a best-fit
/// label picks the largest font size whose text fits its height.
class Text : public engine::Text {
public:
    static constexpr const char* ThaiFontPath = "Font/TAHOMABD";

    engine::Ref<engine::Font> m_original;

    void SetText(const std::string& value) override;
    void SetTextLanguage(int languageId);
    /// The colour of "#" + `rgba`; a text that does not parse gives transparent black.
    void SetColorRGBA(const std::string& rgba);
    void UpdateText();
    void UpdateFont();
    void UpdateTextSize();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::HandlerKey languageKey_;
    bool subscribed_ = false;
};

}  // namespace CustomText
