#include "app/console/ConsoleCommand.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    while (!(s = Trim(s)).empty()) {
        const auto end = s.find_first_of(" \t");
        words.push_back(s.substr(0, end));
        s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    }
    return words;
}

// A whole word as a finite number; "inf" and "nan" are no amount of time or place.
bool ToNumber(std::string_view word, double& value) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc{} && end == word.data() + word.size() && std::isfinite(value);
}

bool ToCount(std::string_view word, int& value) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc{} && end == word.data() + word.size();
}

ConsoleCommand Invalid(std::string error, bool check = false) {
    ConsoleCommand c;
    c.kind = ConsoleCommand::Kind::Invalid;
    c.error = std::move(error);
    c.check = check;
    return c;
}

// A check of the rest of the line: screen texts and paths may hold spaces.
ConsoleCommand ParseCheck(ConsoleCommand::Kind kind, std::string_view name, std::string_view rest) {
    const bool screen = kind == ConsoleCommand::Kind::ExpectScreen;
    rest = Trim(rest);
    if (rest.empty()) return Invalid(std::string(name) + " needs " + (screen ? "a template path" : "a text"), true);
    ConsoleCommand c;
    c.kind = kind;
    (screen ? c.path : c.text) = std::string(rest);
    return c;
}

// `wait-until TEXT SECONDS`: the last word is the time, the text is all before it.
ConsoleCommand ParseWaitUntil(std::string_view rest) {
    rest = Trim(rest);
    const auto split = rest.find_last_of(" \t");
    ConsoleCommand c;
    if (split == std::string_view::npos || !ToNumber(rest.substr(split + 1), c.seconds) || c.seconds < 0)
        return Invalid("wait-until needs a text and then a number of seconds, 0 or more", true);
    c.kind = ConsoleCommand::Kind::WaitUntil;
    c.text = std::string(Trim(rest.substr(0, split)));
    return c;
}

// A command of one amount that is 0 or more.
template <class T>
ConsoleCommand OneAmount(ConsoleCommand::Kind kind, T ConsoleCommand::*field, const std::vector<std::string_view>& args,
                         bool (*read)(std::string_view, T&), const char* error) {
    ConsoleCommand c;
    if (args.size() != 1 || !read(args[0], c.*field) || c.*field < 0) return Invalid(error);
    c.kind = kind;
    return c;
}

ConsoleCommand ParseTap(std::string_view rest) {
    ConsoleCommand c;
    const auto words = Words(rest);
    double x = 0, y = 0;
    if (words.size() == 2 && ToNumber(words[0], x) && ToNumber(words[1], y)) {
        c.kind = ConsoleCommand::Kind::TapPoint;
        c.point = {static_cast<float>(x), static_cast<float>(y)};
        return c;
    }
    // Object names may hold spaces, so the path is the rest of the line.
    if (words.empty()) return Invalid("tap needs a button path or a point X Y");
    c.kind = ConsoleCommand::Kind::TapPath;
    c.path = std::string(Trim(rest));
    return c;
}

// `drag X1 Y1 X2 Y2`, `drag PATH X Y` or `drag PATH PATH2`. Names may hold spaces, so where
// the first of two paths ends is only known against the controls that show.
ConsoleCommand ParseDrag(std::string_view rest) {
    rest = Trim(rest);
    const auto args = Words(rest);
    const std::size_t n = args.size();
    // The point the two words from `i` give, when both are numbers.
    const auto pointAt = [&args](std::size_t i, engine::Vector2& p) {
        double x = 0, y = 0;
        if (!ToNumber(args[i], x) || !ToNumber(args[i + 1], y)) return false;
        p = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    };
    const char* error = "drag needs two points X1 Y1 X2 Y2, a control's path and a point X Y, or two controls' paths";
    ConsoleCommand c;
    // A start at a point needs a point to go to.
    if (n >= 2 && pointAt(0, c.point)) {
        if (n != 4 || !pointAt(2, c.to)) return Invalid(error);
        c.kind = ConsoleCommand::Kind::Drag;
        return c;
    }
    if (n < 2) return Invalid(error);
    if (n >= 3 && pointAt(n - 2, c.to)) {
        c.kind = ConsoleCommand::Kind::DragPath;
        c.path = std::string(Trim(rest.substr(0, static_cast<std::size_t>(args[n - 2].data() - rest.data()))));
        return c;
    }
    c.kind = ConsoleCommand::Kind::DragPaths;
    c.text = std::string(rest);
    return c;
}

}  // namespace

ConsoleCommand ConsoleCommand::Parse(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == '#') return {};
    const auto nameEnd = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, nameEnd);
    const std::string_view rest = nameEnd == std::string_view::npos ? std::string_view{} : line.substr(nameEnd);
    const auto args = Words(rest);

    if (name == "tap") return ParseTap(rest);
    if (name == "drag") return ParseDrag(rest);
    if (name == "show") {
        if (args.size() > 1 || (args.size() == 1 && args[0] != "all")) return Invalid("show takes nothing or \"all\"");
        ConsoleCommand c;
        c.kind = Kind::Show;
        c.all = !args.empty();
        return c;
    }
    if (name == "type") {
        // The text as typed: the rest of the line, spaces inside it kept.
        if (Trim(rest).empty()) return Invalid("type needs a text");
        ConsoleCommand c;
        c.kind = Kind::Type;
        c.text = std::string(Trim(rest));
        return c;
    }
    for (const auto& [word, kind] : {std::pair{"expect", Kind::Expect}, std::pair{"expect-not", Kind::ExpectNot},
                                     std::pair{"expect-screen", Kind::ExpectScreen}})
        if (name == word) return ParseCheck(kind, name, rest);
    if (name == "wait-until") return ParseWaitUntil(rest);
    if (name == "wait")
        return OneAmount(Kind::Wait, &ConsoleCommand::seconds, args, ToNumber,
                         "wait needs one number of seconds, 0 or more");
    if (name == "frames")
        return OneAmount(Kind::Frames, &ConsoleCommand::frames, args, ToCount,
                         "frames needs one whole number of frames, 0 or more");
    for (const auto& [word, kind] : {std::pair{"help", Kind::Help}, std::pair{"quit", Kind::Quit}}) {
        if (name != word) continue;
        if (!args.empty()) return Invalid(std::string(name) + " takes no arguments");
        ConsoleCommand c;
        c.kind = kind;
        return c;
    }
    return Invalid("unknown command \"" + std::string(name) + "\"; the commands are:\n" + kHelp);
}
