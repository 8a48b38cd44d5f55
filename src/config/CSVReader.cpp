#include "config/CSVReader.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/GameException.h"

namespace {

// A quoted cell is closed by the first piece that ends with a quote, even the second
// quote of an escaped pair; existing table files are written to that rule.
bool IsClosedQuote(const char* begin, const char* stop) { return stop - begin >= 2 && stop[-1] == '"'; }

}  // namespace

CSVRowCursor::CSVRowCursor(std::string_view text) : text_(text), cuts_(text) {
    // A file with a "\r\n" ends its lines with it, and a lone "\n" is then cell text; in
    // any other file a lone "\r" is cell text, so one stray carriage return loses no rows.
    crlf_ = text.find("\r\n") != std::string_view::npos;
}

bool CSVRowCursor::Next() {
    const char* const data = text_.data();
    const std::size_t size = text_.size();
    cells_.clear();
    std::size_t begin = pos_;  // of the cell being cut
    while (pos_ < size) {
        const std::size_t cut = cuts_.Next();
        if (cut != size && data[cut] == ',') {
            if (data[begin] != '"') {
                cells_.emplace_back(data + begin, cut - begin);
            } else {
                // A quoted cell runs over commas until a piece closes it.
                if (!IsClosedQuote(data + begin, data + cut)) continue;
                AddQuoted(begin, cut);
            }
            begin = cut + 1;
            continue;
        }
        // A line feed, or the end of the text.
        if (cut != size && crlf_ && (cut == 0 || data[cut - 1] != '\r')) continue;
        const std::size_t stop = crlf_ && cut != size ? cut - 1 : cut;
        const std::size_t start = pos_;
        pos_ = cut == size ? size : cut + 1;
        if (stop == start) {
            begin = pos_;  // a blank line
            continue;
        }
        if (stop == begin || data[begin] != '"')
            cells_.emplace_back(data + begin, stop - begin);
        else
            AddQuoted(begin, stop);
        return true;
    }
    return false;
}

void CSVRowCursor::AddQuoted(std::size_t begin, std::size_t stop) {
    const char* const data = text_.data();
    if (!IsClosedQuote(data + begin, data + stop)) {
        // A quote still open at the end of the line is kept as written.
        cells_.emplace_back(data + begin, stop - begin);
        return;
    }
    const std::string_view inner(data + begin + 1, stop - begin - 2);
    if (inner.find("\"\"") == std::string_view::npos) {
        cells_.push_back(inner);
        return;
    }
    std::string& out = unescaped_.emplace_back();
    out.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        out.push_back(inner[i]);
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
    }
    cells_.push_back(out);
}

CSVReader::CSVReader(std::optional<std::string_view> text) { ParseCSV(text); }

void CSVReader::ParseCSV(std::optional<std::string_view> text) {
    cells_.clear();
    rowStart_.assign(1, 0);
    unescaped_.clear();
    if (!text) return;
    CSVRowCursor rows(*text);
    while (rows.Next()) {
        cells_.insert(cells_.end(), rows.Cells().begin(), rows.Cells().end());
        rowStart_.push_back(cells_.size());
    }
    unescaped_ = rows.TakeUnescaped();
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
