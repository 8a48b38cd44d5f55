/*
 * Measures a label by copying its fields into a settings object and handing that to TextLayout;
 * nothing is cached.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Font.h"
#include "engine/ui/UiRect.h"

namespace engine {

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = font_.get();
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.wrap = wrap_;
    s.generationExtents = extents;
    s.resizeTextForBestFit = bestFit_;
    return s;
}

float Text::preferredWidth() const {
    // Zero extents do no harm here, because the width is measured with wrapping off.
    return TextLayout::GetPreferredWidth(text_, GetGenerationSettings({0, 0}));
}

float Text::preferredHeight() const {
    return TextLayout::GetPreferredHeight(text_, GetGenerationSettings(uiRect()->rect().size()));
}

}  // namespace engine
