/*
 * Takes the outer colour wrap off a log line. `Split` finds the wrap and cuts the line into colour
 * and inner text; `Plain` keeps the inner text, and `Ansi` puts it between terminal codes when the
 * colour has one.
 */
#include "engine/core/LogMarkup.h"

#include <array>
#include <utility>

namespace engine::LogMarkup {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct Wrap {
    // Kept apart from `inner`, since a wrap around no text is still a wrap.
    bool found = false;
    std::string_view colour;
    std::string_view inner;
};

Wrap Split(std::string_view line) {
    if (!line.starts_with(kOpen) || !line.ends_with(kClose)) return {};
    const auto end = line.find('>', kOpen.size());
    // In "<color=</color>" the first '>' is the closing tag's own, at 14; 14 + 8 exceeds the
    // length of 15, so it is no wrap.
    if (end == std::string_view::npos || end + kClose.size() > line.size()) return {};
    // "<color=green>StartUp</color>" has `end` 12 and length 28, so the inner text starts at 13
    // and takes 28 - 8 - 12 - 1 = 7 characters. Both views point into `line`.
    return {true, line.substr(kOpen.size(), end - kOpen.size()),
            line.substr(end + 1, line.size() - kClose.size() - end - 1)};
}

std::string_view AnsiCode(std::string_view colour) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> codes{{
        {"black", "30"}, {"red", "31"}, {"green", "32"}, {"yellow", "33"}, {"blue", "34"},
        {"purple", "35"}, {"white", "37"}, {"orange", "38;5;208"}, {"grey", "90"},
    }};
    for (const auto& [name, code] : codes)
        if (name == colour) return code;
    return {};
}

}  // namespace

std::string Plain(std::string_view line) {
    const Wrap wrap = Split(line);
    return std::string(wrap.found ? wrap.inner : line);
}

std::string Ansi(std::string_view line) {
    const Wrap wrap = Split(line);
    if (!wrap.found) return std::string(line);
    const std::string_view code = AnsiCode(wrap.colour);
    if (code.empty()) return std::string(wrap.inner);
    std::string out = "\x1b[";
    out.append(code).append("m").append(wrap.inner).append("\x1b[0m");
    return out;
}

}  // namespace engine::LogMarkup
