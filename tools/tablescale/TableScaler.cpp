/*
 * Enlarges CSV tables by repeating their data rows under shifted ids. ScaleTable works on text
 * alone and answers with an empty string when it refuses; ScaleFolder feeds it each table of a
 * folder, writes the results and stops at the first failure, leaving the tables already written in
 * place.
 */
#include "tools/tablescale/TableScaler.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

namespace TableScaler {
namespace {

constexpr int kHeaderRows = 3;

// Both views point into the text given to ScaleTable, so a Line must not outlive it.
struct Line {
    std::string_view id;
    std::string_view rest;  // from the first comma on
};

}  // namespace

// Works in two passes, since the largest id must be known before any new one is written. Ids 3 and
// 7 with `times` 3 give a stride of 8: the copies hold 3 and 7, 11 and 15, 19 and 23.
std::string ScaleTable(std::string_view text, int times) {
    // The table reader's rule: a file with any carriage return ends its lines with "\r\n".
    const std::string_view sep = text.find('\r') != std::string_view::npos ? "\r\n" : "\n";
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(sep, start);
        if (end == std::string_view::npos) end = text.size();
        // Empty lines are dropped, so they do not count as header rows either.
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + sep.size();
    }
    std::string out;
    std::vector<Line> rows;
    std::int64_t largest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < kHeaderRows) {
            out.append(lines[i]).append(sep);
            continue;
        }
        const std::size_t comma = lines[i].find(',');
        // A row without a comma is all id: substr(0, npos) takes the whole line and `rest` stays
        // empty.
        Line line{lines[i].substr(0, comma), comma == std::string_view::npos ? std::string_view{} : lines[i].substr(comma)};
        std::int64_t id = 0;
        const auto [end, ec] = std::from_chars(line.id.data(), line.id.data() + line.id.size(), id);
        // The parse must use up the whole cell, so "7x" is refused and not taken as 7.
        if (ec != std::errc{} || end != line.id.data() + line.id.size()) return {};
        largest = std::max(largest, id);
        rows.push_back(line);
    }
    const std::int64_t stride = largest + 1;
    // The highest new id is stride × times - 1, as 8 × 3 - 1 = 23. An id of 2000000000 doubled
    // gives 4000000002, above the int limit, and is refused.
    if (stride * times > std::numeric_limits<int>::max()) return {};
    out.reserve(text.size() * static_cast<std::size_t>(times) + 64);
    for (int copy = 0; copy < times; ++copy)
        for (const Line& row : rows) {
            std::int64_t id = 0;
            // No check is needed, because the same cell was parsed in full in the first pass.
            std::from_chars(row.id.data(), row.id.data() + row.id.size(), id);
            out.append(std::to_string(id + copy * stride)).append(row.rest).append(sep);
        }
    return out;
}

long long ScaleFolder(const std::string& dataDir, const std::string& outDir, int times) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(outDir + "/csv", ec);
    if (ec) {
        std::cerr << "cannot make " << outDir << "/csv: " << ec.message() << "\n";
        return -1;
    }
    long long written = 0;
    // If the folder cannot be opened, the loop runs zero times and `ec` is reported after it.
    for (const auto& entry : fs::directory_iterator(dataDir + "/csv", ec)) {
        if (entry.path().extension() != ".csv") continue;
        // Binary mode on both sides keeps "\r\n" as it is, which the separator choice in
        // ScaleTable depends on.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string scaled = ScaleTable(text.str(), times);
        if (scaled.empty()) {
            std::cerr << "cannot scale " << entry.path().string() << ": an id is no number or grows too big\n";
            return -1;
        }
        std::ofstream out(outDir + "/csv/" + entry.path().filename().string(), std::ios::binary | std::ios::trunc);
        out << scaled;
        if (!out) {
            std::cerr << "cannot write into " << outDir << "/csv\n";
            return -1;
        }
        written += static_cast<long long>(scaled.size());
    }
    if (ec) {
        std::cerr << "cannot list " << dataDir << "/csv: " << ec.message() << "\n";
        return -1;
    }
    return written;
}

}  // namespace TableScaler
