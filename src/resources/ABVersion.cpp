/*
 * Parses a comma-separated version list into rows of name, integer version and third field. A bad
 * line costs only itself and a warning.
 */
#include "resources/ABVersion.h"

#include <charconv>
#include <string_view>

#include "engine/platform/File.h"
#include "framework/Log.h"
#include "framework/OrderedMap.h"
#include "resources/ListText.h"

std::vector<ABVersion> ABVersion::ParseList(const std::string& text) {
    const std::vector<std::string_view> lines = engine::File::SplitLineViews(text);
    std::vector<ABVersion> rows;
    rows.reserve(lines.size());
    // Views into the text, one field vector for every line and names indexed in place, not
    // in a node each: the remote lists run to thousands of lines, each parsed at every start.
    NuvoFramework::OrderedMap<std::string_view, bool> names;
    names.Reserve(lines.size());
    std::vector<std::string_view> fields;
    std::size_t number = 0;
    // The first non-empty line is dropped unread, whatever it holds.
    bool header = true;
    for (std::string_view line : lines) {
        // Counted before any skip, so warnings give the line's place in the text.
        ++number;
        if (line.empty()) continue;
        if (header) {
            header = false;
            continue;
        }
        ListText::Split(line, ",", fields);
        auto skip = [&](const char* why) {
            Log::Warning([&] { return "version list: line " + std::to_string(number) + " skipped, " + why; },
                         LogColor::green);
        };
        if (fields.size() < 3) {
            skip("it has fewer than three fields");
            continue;
        }
        std::int32_t parsed = 0;
        std::string_view version = ListText::Trim(fields[1]);
        auto [end, ec] = std::from_chars(version.data(), version.data() + version.size(), parsed);
        // "12a" stops before its end and "3000000000" overflows; both are refused.
        if (version.empty() || ec != std::errc() || end != version.data() + version.size()) {
            skip("its version is no integer");
            continue;
        }
        // Reached only with a valid version, so a refused line doesn't claim its name: after
        // "a,x,h", the line "a,2,h" is kept.
        if (!names.Add(fields[0], true)) {
            skip("its file is listed already");
            continue;
        }
        rows.push_back({std::string(fields[0]), parsed, std::string(ListText::Trim(fields[2]))});
    }
    return rows;
}
