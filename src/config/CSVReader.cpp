#include "config/CSVReader.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/GameException.h"

namespace {

// A quoted cell is closed by the first piece that ends with a quote, even the second
// quote of an escaped pair; existing table files are written to that rule.
bool IsClosedQuote(std::string_view raw) { return raw.size() >= 2 && raw.back() == '"'; }

}  // namespace

CSVReader::CSVReader(std::optional<std::string_view> text) { ParseCSV(text); }

void CSVReader::ParseCSV(std::optional<std::string_view> text) {
    cells_.clear();
    rowStart_.assign(1, 0);
    unescaped_.clear();
    if (!text || text->empty()) return;
    // A file with a "\r\n" ends its lines with it, and a lone "\n" is then cell text; in
    // any other file a lone "\r" is cell text, so one stray carriage return loses no rows.
    const std::string_view sep = text->find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::size_t start = 0;
    while (start <= text->size()) {
        std::size_t end = text->find(sep, start);
        if (end == std::string_view::npos) end = text->size();
        if (end > start) AddLine(text->substr(start, end - start));
        start = end + sep.size();
    }
}

void CSVReader::AddLine(std::string_view line) {
    std::size_t pos = 0;
    bool last = false;
    // The end of the next piece up to a comma; `last` is set when no comma was left.
    auto next = [&]() {
        const std::size_t comma = line.find(',', pos);
        if (comma == std::string_view::npos) {
            pos = line.size();
            last = true;
            return line.size();
        }
        pos = comma + 1;
        return comma;
    };
    while (!last) {
        const std::size_t begin = pos;
        std::size_t end = next();
        std::string_view raw = line.substr(begin, end - begin);
        if (raw.empty() || raw.front() != '"') {
            cells_.push_back(raw);
            continue;
        }
        // A quoted cell runs over commas until a piece closes it.
        while (!IsClosedQuote(raw) && !last) {
            end = next();
            raw = line.substr(begin, end - begin);
        }
        // A quote still open at the end of the line is kept as written.
        if (!IsClosedQuote(raw)) {
            cells_.push_back(raw);
            continue;
        }
        const std::string_view inner = raw.substr(1, raw.size() - 2);
        if (inner.find("\"\"") == std::string_view::npos) {
            cells_.push_back(inner);
            continue;
        }
        std::string& out = unescaped_.emplace_back();
        out.reserve(inner.size());
        for (std::size_t i = 0; i < inner.size(); ++i) {
            out.push_back(inner[i]);
            if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
        }
        cells_.push_back(out);
    }
    rowStart_.push_back(cells_.size());
}

std::vector<std::string> CSVReader::GetRow(int row) const {
    if (row < 0 || row >= Row()) throw std::out_of_range("row index out of range");
    const auto r = static_cast<std::size_t>(row);
    return {cells_.begin() + static_cast<std::ptrdiff_t>(rowStart_[r]),
            cells_.begin() + static_cast<std::ptrdiff_t>(rowStart_[r + 1])};
}

std::string_view CSVReader::GetData(int col, int row) const {
    if (row < 0 || row >= Row() || col < 0)
        throw GameException(fmt::format("表数据{0}运行时数据转换错误: 行 {1} - 列 {2}", "csvData", row, col));
    const auto r = static_cast<std::size_t>(row);
    const std::size_t index = rowStart_[r] + static_cast<std::size_t>(col);
    return index < rowStart_[r + 1] ? cells_[index] : std::string_view{};
}
