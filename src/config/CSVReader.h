#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Splits the whole text of one table file into rows of text cells, in file order. It
/// knows nothing of headers, kinds or ids; cells are kept exactly as written.
class CSVReader {
public:
    /// Parses `text`; no text (a file that could not be read) gives no rows.
    explicit CSVReader(std::optional<std::string_view> text);

    /// Clears the rows and parses `text` into them.
    void ParseCSV(std::optional<std::string_view> text);

    int Row() const { return static_cast<int>(csvData.size()); }
    /// The cell count of the first row only; 0 without rows.
    int Colume() const { return csvData.empty() ? 0 : static_cast<int>(csvData.front().size()); }

    /// A copy of the cells of row `row`; throws std::out_of_range outside the rows.
    std::vector<std::string> GetRow(int row) const;

    /// The cell at column `col` of row `row`. A row index outside the rows or a negative
    /// column throws GameException "表数据csvData运行时数据转换错误: 行 {row} - 列 {col}";
    /// a column past the end of a short row reads as an empty cell.
    const std::string& GetData(int col, int row) const;

private:
    std::vector<std::vector<std::string>> csvData;
};
