#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/CSVReader.h"
#include "config/CellParser.h"
#include "config/Fields.h"

namespace config {

/// Row index of the first record; rows 0 to 2 are headers that nothing reads.
constexpr int FirstDataRow = 3;

/// The text of the table file at `path`; a missing or unreadable file logs one error
/// line naming it and gives nothing (the table is then empty).
std::optional<std::string> LoadTableText(const std::string& path);

/// Messages of the table lookups. A missing id is logged once per table and id for the
/// run: a screen that asks for it every frame must not flood the log.
void ReportMissingId(const std::string& table, int id);
void ReportIndexPastEnd(const std::string& table, int count, int index);

/// The fault lines of one table load. Each kind of fault (a column's bad cells, short
/// rows, repeated ids) writes its first few lines; the count of the rest follows in one
/// line when the load ends, so a broken file of a thousand cells writes a handful.
class TableFaults {
public:
    /// Lines of one kind written before the rest are only counted.
    static constexpr int FirstLines = 3;

    /// `table` names the rows' class, `file` the file they come from.
    TableFaults(std::string table, std::string file);
    ~TableFaults();
    TableFaults(const TableFaults&) = delete;
    TableFaults& operator=(const TableFaults&) = delete;

    /// A cell written but not read as its column's kind; it keeps what it read.
    void BadCell(int id, std::string_view column, std::string_view cell);
    /// A repeated id: the first row stays.
    void RepeatedId(int id);
    /// Calls `each` with the cells of every data row of `text` that holds every cell of
    /// the header, in file order. A shorter row (a file cut off in the middle of it) is
    /// logged and skipped, lest its missing cells read as zeros; a table without data rows,
    /// and a text whose lines ran together (a "\r\n" among "\n" lines), are logged. No text
    /// (a missing file, which has its own line) gives no rows and no line.
    template <class F>
    void EachWholeDataRow(std::optional<std::string_view> text, F&& each) {
        if (!text) return;
        CSVRowCursor rows(*text);
        std::size_t header = 0;
        bool ranTogether = false;
        int r = 0;
        for (; rows.Next(); ++r) {
            const std::span<const std::string_view> cells = rows.Cells();
            if (r == 0) {
                header = cells.size();
                ranTogether = RanTogether(cells);
            } else if (r >= FirstDataRow) {
                if (r == FirstDataRow && ranTogether) LinesRanTogether(false);
                if (cells.size() >= header)
                    each(cells);
                else
                    ShortRow(r, cells.size(), header);
            }
        }
        if (r > FirstDataRow) return;
        if (ranTogether)
            LinesRanTogether(true);
        else
            NoDataRows();
    }

private:
    /// True while `kind` has written fewer than `FirstLines` lines; counts it.
    bool Take(std::string kind);
    /// True when the header holds a line break: the lines before a "\r\n" ran into it.
    static bool RanTogether(std::span<const std::string_view> header);
    void LinesRanTogether(bool emptyTable);
    void NoDataRows();
    void ShortRow(int r, std::size_t cells, std::size_t header);

    std::string table_, file_;
    std::vector<std::pair<std::string, int>> counts_;  // by kind, in order of the first
};

/// At least the number of data rows of `text`.
std::size_t DataRowBound(std::string_view text);

/// True for a cell with nothing but blanks: an empty cell is the tables' way to write 0.
bool IsBlankCell(std::string_view cell);

/// Converts the `cells` of one data row into `row`, each cell by its column's kind. A row
/// with fewer cells than columns reads its missing cells as empty. A cell that is
/// written but does not read as its column's kind keeps what it read (0 for a number)
/// and goes to `faults` with the row's id and the column.
template <class Row>
void ReadRow(std::span<const std::string_view> cells, Row& row, TableFaults& faults) {
    const auto& fields = Row::ConfigColumns();
    auto cellAt = [&](std::size_t c) { return c < cells.size() ? cells[c] : std::string_view{}; };
    std::vector<std::size_t> bad;  // allocates only for a broken row
    for (std::size_t c = 0; c < fields.size(); ++c) {
        const std::string_view cell = cellAt(c);
        // The conversions are out of line (CellParser.cpp): a table adds only the calls.
        const bool read = fields[c].Visit(row, [&](auto& member) { return ParseCell(cell, member); });
        if (!read && !IsBlankCell(cell)) bad.push_back(c);
    }
    // The id is known only once the whole row is read.
    for (std::size_t c : bad) faults.BadCell(row.ID, fields[c].Name(), cellAt(c));
}

/// The records of a table text in file order, one allocation each (see `ReadRow` and
/// `TableFaults::EachWholeDataRow`).
template <class Row>
std::vector<std::unique_ptr<Row>> ParseRows(std::optional<std::string_view> text, TableFaults& faults) {
    std::vector<std::unique_ptr<Row>> rows;
    faults.EachWholeDataRow(text, [&](std::span<const std::string_view> cells) {
        ReadRow(cells, *rows.emplace_back(std::make_unique<Row>()), faults);
    });
    return rows;
}

/// The records of a table text in file order, built side by side in one block that
/// never moves once the load is done.
template <class Row>
std::vector<Row> ParseRowBlock(std::optional<std::string_view> text, TableFaults& faults) {
    std::vector<Row> rows;
    // Every row is a line, so the block is reserved once and never moves.
    if (text) rows.reserve(DataRowBound(*text));
    faults.EachWholeDataRow(text, [&](std::span<const std::string_view> cells) {
        ReadRow(cells, rows.emplace_back(), faults);
    });
    return rows;
}

}  // namespace config
