/*
 * Lays text out with per-code-point advances and derives both the visible lines and the preferred
 * sizes from the same routine. Tags are stripped first when rich text is on, then the UTF-8 text
 * is decoded and split into rows at line feeds and, if asked, at the width limit. Rows and their
 * widths are collected side by side, so the two lists have equal length.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets/Font.h"

namespace engine {
namespace {

// Accepts opening and closing forms, with or without a value: "/color" and "color=red" pass. A
// longer word such as "sizes" fails, because the matched name must be followed by the end or by
// '='.
bool IsTagName(std::string_view name) {
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    static constexpr std::string_view kTags[] = {"b", "i", "color", "size", "material", "quad"};
    for (std::string_view t : kTags)
        if (name.substr(0, t.size()) == t && (name.size() == t.size() || name[t.size()] == '=')) return true;
    return false;
}

// Decodes the UTF-8 sequence at `i`, which must be inside the string, and moves `i` past it. The
// bytes E4 B8 AD go 0x4, 0x138, 0x4E2D. At least one byte is consumed, so callers' loops end, and
// a sequence cut off by the end of the string stops there.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    std::uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    for (; extra > 0 && i < s.size(); --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

bool IsWide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
}

struct Metric {
    float narrow, wide, line;
};

Metric MetricOf(const TextGenerationSettings& s) {
    const float size = static_cast<float>(s.fontSize) * s.scaleFactor;
    if (s.font) return {s.font->narrowAdvance() * size, s.font->wideAdvance() * size, s.font->lineHeight() * size};
    return {0.5f * size, 1.0f * size, 1.2f * size};
}

struct Laid {
    std::vector<std::string> lines;
    std::vector<float> widths;
};

Laid Layout(std::string_view text, const TextGenerationSettings& s, bool wrap) {
    const std::string plain = s.richText ? TextLayout::StripTags(text) : std::string(text);
    const Metric m = MetricOf(s);
    const float limit = s.generationExtents.x;
    Laid out;
    std::string line;
    float width = 0;
    auto flush = [&] {
        out.lines.push_back(line);
        out.widths.push_back(width);
        line.clear();
        width = 0;
    };
    std::size_t i = 0;
    while (i < plain.size()) {
        const std::size_t start = i;
        const std::uint32_t cp = NextCodePoint(plain, i);
        if (cp == '\n') {
            flush();
            continue;
        }
        const float advance = IsWide(cp) ? m.wide : m.narrow;
        // Breaks fall between code points, not words. With an advance of 7 and a limit of 20, two
        // fit (14) and the third (21) starts a new row. The empty-line check lets a code point
        // wider than the limit still take a row, without an empty row before it.
        if (wrap && !line.empty() && width + advance > limit) flush();
        line.append(plain, start, i - start);
        width += advance;
    }
    // Closes the last row even when it is empty, so there is at least one row for
    // GetPreferredWidth to take a maximum from, and a trailing line feed adds a row.
    flush();
    return out;
}

}  // namespace

std::string TextLayout::StripTags(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const auto close = text.find('>', i);
            if (close != std::string_view::npos && IsTagName(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // A '<' that opens no known tag is kept as text, and the scan moves on by one character,
        // so a real tag further along is still found.
        out.push_back(text[i++]);
    }
    return out;
}

std::vector<std::string> TextLayout::Lines(std::string_view text, const TextGenerationSettings& s) {
    return Layout(text, s, s.wrap).lines;
}

float TextLayout::GetPreferredWidth(std::string_view text, const TextGenerationSettings& s) {
    const Laid laid = Layout(text, s, false);
    return *std::max_element(laid.widths.begin(), laid.widths.end());
}

float TextLayout::GetPreferredHeight(std::string_view text, const TextGenerationSettings& s) {
    // Without this, empty text would count as the one empty row that Layout returns.
    if (text.empty()) return 0;
    const Laid laid = Layout(text, s, s.wrap);
    return static_cast<float>(laid.lines.size()) * MetricOf(s).line * s.lineSpacing;
}

}  // namespace engine
