#include "config/CSVReader.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/GameException.h"

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    const std::string_view sep = text.find('\r') != std::string_view::npos ? "\r\n" : "\n";
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(sep, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + sep.size();
    }
    return lines;
}

// A quoted cell is closed by the first piece that ends with a quote, even the second
// quote of an escaped pair; existing table files are written to that rule.
bool IsClosedQuote(const std::string& raw) {
    return raw.size() >= 2 && raw.back() == '"';
}

std::string Unquote(const std::string& raw) {
    std::string inner = raw.substr(1, raw.size() - 2);
    std::string out;
    out.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        out.push_back(inner[i]);
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
    }
    return out;
}

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t pos = 0;
    bool last = false;
    // The next piece up to a comma; `last` is set when no comma was left.
    auto next = [&]() {
        std::size_t comma = line.find(',', pos);
        std::string_view piece;
        if (comma == std::string_view::npos) {
            piece = line.substr(pos);
            pos = line.size();
            last = true;
        } else {
            piece = line.substr(pos, comma - pos);
            pos = comma + 1;
        }
        return std::string(piece);
    };
    while (!last) {
        std::string raw = next();
        if (!raw.empty() && raw.front() == '"') {
            while (!IsClosedQuote(raw) && !last) raw += "," + next();
            // A quote still open at the end of the line is kept as written.
            cells.push_back(IsClosedQuote(raw) ? Unquote(raw) : raw);
        } else {
            cells.push_back(std::move(raw));
        }
    }
    return cells;
}

}  // namespace

CSVReader::CSVReader(std::optional<std::string_view> text) {
    ParseCSV(text);
}

void CSVReader::ParseCSV(std::optional<std::string_view> text) {
    csvData.clear();
    if (!text || text->empty()) return;
    for (std::string_view line : SplitLines(*text)) csvData.push_back(SplitCells(line));
}

std::vector<std::string> CSVReader::GetRow(int row) const {
    if (row < 0 || row >= Row()) throw std::out_of_range("row index out of range");
    return csvData[static_cast<std::size_t>(row)];
}

const std::string& CSVReader::GetData(int col, int row) const {
    if (row < 0 || row >= Row() || col < 0)
        throw GameException(fmt::format("表数据{0}运行时数据转换错误: 行 {1} - 列 {2}", "csvData", row, col));
    static const std::string empty;
    const auto& cells = csvData[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(col) < cells.size() ? cells[static_cast<std::size_t>(col)] : empty;
}
