#pragma once
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/CSVCuts.h"

/// Walks the whole text of one table file row by row, splitting each line into its text
/// cells as `CSVReader` keeps them, without keeping the rows: a table load builds each
/// record while its line is still in the cache.
///
/// Cells are views into the text, which must outlive the cursor; only a quoted cell with
/// an escaped quote gets text of its own, kept as long as the cursor.
class CSVRowCursor {
public:
    explicit CSVRowCursor(std::string_view text);

    /// Moves to the next row; false once the text is used up. Blank lines are no rows.
    bool Next();
    /// The cells of the current row, valid until the next `Next`.
    std::span<const std::string_view> Cells() const { return cells_; }
    /// The texts of the unescaped cells so far; their cells stay valid wherever they go.
    std::deque<std::string> TakeUnescaped() { return std::move(unescaped_); }

private:
    /// The cell of `text_` from its opening quote at `begin` to `stop`, unquoted.
    void AddQuoted(std::size_t begin, std::size_t stop);

    std::string_view text_;
    CSVCuts cuts_;
    std::size_t pos_ = 0;
    bool crlf_ = false;
    std::vector<std::string_view> cells_;
    std::deque<std::string> unescaped_;
};

/// Splits the whole text of one table file into rows of text cells, in file order. It
/// knows nothing of headers, kinds or ids; cells are kept exactly as written.
///
/// Cells are views into the parsed text, which must outlive the reader; only a quoted
/// cell with an escaped quote gets text of its own.
class CSVReader {
public:
    /// Parses `text`; no text (a file that could not be read) gives no rows.
    explicit CSVReader(std::optional<std::string_view> text);
    CSVReader(const CSVReader&) = delete;
    CSVReader& operator=(const CSVReader&) = delete;
    CSVReader(CSVReader&&) = default;
    CSVReader& operator=(CSVReader&&) = default;

    /// Clears the rows and parses `text` into them.
    void ParseCSV(std::optional<std::string_view> text);

    int Row() const { return static_cast<int>(rowStart_.size()) - 1; }
    /// The cell count of the first row only; 0 without rows.
    int Colume() const { return Row() > 0 ? static_cast<int>(rowStart_[1]) : 0; }

    /// A copy of the cells of row `row`; throws std::out_of_range outside the rows.
    std::vector<std::string> GetRow(int row) const;

    /// The cell at column `col` of row `row`. A row index outside the rows or a negative
    /// column throws GameException "表数据csvData运行时数据转换错误: 行 {row} - 列 {col}";
    /// a column past the end of a short row reads as an empty cell.
    std::string_view GetData(int col, int row) const;
    /// The cells of row `row` as written, without bounds checks beyond the rows: the
    /// caller reads a column past their end as an empty cell.
    std::span<const std::string_view> RowCells(int row) const {
        const auto r = static_cast<std::size_t>(row);
        return {cells_.data() + rowStart_[r], rowStart_[r + 1] - rowStart_[r]};
    }

private:
    std::vector<std::string_view> cells_;     // every row's cells, one after another
    std::vector<std::size_t> rowStart_{0};    // index of each row's first cell, and the end
    std::deque<std::string> unescaped_;       // quoted cells with "" in them, unescaped
};
