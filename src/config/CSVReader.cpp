#include "config/CSVReader.h"

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "framework/GameException.h"

namespace {

const char* Find(const char* from, const char* end, char c) {
    const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return at ? static_cast<const char*>(at) : end;
}

// A quoted cell is closed by the first piece that ends with a quote, even the second
// quote of an escaped pair; existing table files are written to that rule.
bool IsClosedQuote(const char* begin, const char* stop) { return stop - begin >= 2 && stop[-1] == '"'; }

}  // namespace

CSVRowCursor::CSVRowCursor(std::string_view text) : text_(text) {
    // A file with a "\r\n" ends its lines with it, and a lone "\n" is then cell text; in
    // any other file a lone "\r" is cell text, so one stray carriage return loses no rows.
    crlf_ = text.find("\r\n") != std::string_view::npos;
}

bool CSVRowCursor::Next() {
    const char* const data = text_.data();
    const char* const end = data + text_.size();
    while (pos_ < text_.size()) {
        const char* const start = data + pos_;
        const char* stop = Find(start, end, '\n');
        if (crlf_)
            while (stop != end && (stop == start || stop[-1] != '\r')) stop = Find(stop + 1, end, '\n');
        const char* const lineEnd = crlf_ && stop != end ? stop - 1 : stop;
        pos_ = static_cast<std::size_t>(stop - data) + (stop != end ? 1 : 0);
        if (lineEnd > start) {
            SplitLine({start, static_cast<std::size_t>(lineEnd - start)});
            return true;
        }
    }
    return false;
}

void CSVRowCursor::SplitLine(std::string_view line) {
    cells_.clear();
    const char* p = line.data();
    const char* const end = p + line.size();
    while (true) {
        const char* const begin = p;
        const char* stop = Find(p, end, ',');
        if (begin == stop || *begin != '"') {
            cells_.emplace_back(begin, static_cast<std::size_t>(stop - begin));
        } else {
            // A quoted cell runs over commas until a piece closes it.
            while (!IsClosedQuote(begin, stop) && stop != end) stop = Find(stop + 1, end, ',');
            if (!IsClosedQuote(begin, stop)) {
                // A quote still open at the end of the line is kept as written.
                cells_.emplace_back(begin, static_cast<std::size_t>(stop - begin));
            } else {
                const std::string_view inner(begin + 1, static_cast<std::size_t>(stop - begin - 2));
                if (inner.find("\"\"") == std::string_view::npos) {
                    cells_.push_back(inner);
                } else {
                    std::string& out = unescaped_.emplace_back();
                    out.reserve(inner.size());
                    for (std::size_t i = 0; i < inner.size(); ++i) {
                        out.push_back(inner[i]);
                        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
                    }
                    cells_.push_back(out);
                }
            }
        }
        if (stop == end) return;
        p = stop + 1;
    }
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
