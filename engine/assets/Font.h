#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

/// A font: its name and the factors of the fixed text metric (advance of narrow and wide
/// code points and line height, each times the font size).
class Font : public Asset {
public:
    explicit Font(std::string name, float narrow = 0.5f, float wide = 1.0f, float line = 1.2f)
        : narrow_(narrow), wide_(wide), line_(line) {
        SetName(std::move(name));
    }
    float narrowAdvance() const { return narrow_; }
    float wideAdvance() const { return wide_; }
    float lineHeight() const { return line_; }

    /// A font file: {"narrow": 0.5, "wide": 1.0, "line": 1.2}, every key optional; null
    /// with a log line when the text is not such an object.
    static std::unique_ptr<Font> FromJson(std::string name, std::string_view text);

private:
    float narrow_, wide_, line_;
};

}  // namespace engine
