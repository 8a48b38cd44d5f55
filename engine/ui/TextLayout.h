#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Font;

/// What text layout depends on.
struct TextGenerationSettings {
    const Font* font = nullptr;
    int fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    /// Wrap at the extents' width; off lays each line out in one row.
    bool wrap = true;
    Vector2 generationExtents;
    float scaleFactor = 1;
    bool resizeTextForBestFit = false;
};

/// Text layout with a fixed metric: a narrow code point advances 0.5 x size, a wide one
/// (CJK, full width) 1.0 x size, a line is 1.2 x size high (a font may carry its own
/// factors); lines wrap at the width, rich-text tags take no room.
class TextLayout {
public:
    static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);
    /// The lines as laid out (tags removed when rich text is on).
    static std::vector<std::string> Lines(std::string_view text, const TextGenerationSettings& settings);
    /// The text without rich-text tags.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
