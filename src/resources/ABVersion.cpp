#include "resources/ABVersion.h"

#include <charconv>
#include <set>

#include "engine/platform/File.h"
#include "framework/Log.h"
#include "resources/ListText.h"

std::vector<ABVersion> ABVersion::ParseList(const std::string& text) {
    std::vector<ABVersion> rows;
    std::set<std::string> names;
    auto lines = engine::File::SplitLines(text);
    std::size_t number = 0;
    bool header = true;
    for (const std::string& line : lines) {
        ++number;
        if (line.empty()) continue;
        if (header) {
            header = false;
            continue;
        }
        auto fields = ListText::SplitComma(line);
        auto skip = [&](const char* why) {
            Log::Warning("version list: line " + std::to_string(number) + " skipped, " + why, LogColor::green);
        };
        if (fields.size() < 3) {
            skip("it has fewer than three fields");
            continue;
        }
        ABVersion row;
        row.AbName = std::string(fields[0]);
        std::string_view version = ListText::Trim(fields[1]);
        auto [end, ec] = std::from_chars(version.data(), version.data() + version.size(), row.Version);
        if (version.empty() || ec != std::errc() || end != version.data() + version.size()) {
            skip("its version is no integer");
            continue;
        }
        if (!names.insert(row.AbName).second) {
            skip("its file is listed already");
            continue;
        }
        row.MD5 = std::string(ListText::Trim(fields[2]));
        rows.push_back(std::move(row));
    }
    return rows;
}
