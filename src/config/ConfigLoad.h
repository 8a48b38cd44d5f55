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
    /// The data rows of `reader` that hold every cell of the header, in file order. A
    /// shorter row (a file cut off in the middle of it) is logged and skipped, lest its
    /// missing cells read as zeros; a table without data rows, and a text whose lines ran
    /// together (a "\r\n" among "\n" lines), are logged. `hadText`: the file was read at all (a missing
    /// file has its own line).
    std::vector<int> WholeDataRows(const CSVReader& reader, bool hadText);

private:
    /// True while `kind` has written fewer than `FirstLines` lines; counts it.
    bool Take(std::string kind);

    std::string table_, file_;
    std::vector<std::pair<std::string, int>> counts_;  // by kind, in order of the first
};

/// True for a cell with nothing but blanks: an empty cell is the tables' way to write 0.
bool IsBlankCell(std::string_view cell);

/// `ParseCell` into `member`, a member of the type of `kind`. Out of line so that no
/// table builds its own copy of every kind's conversion.
bool ReadCellInto(FieldKind kind, std::string_view cell, void* member);

/// Converts data row `r` of `reader` into `row`, each cell by its column's kind. A row
/// with fewer cells than columns reads its missing cells as empty. A cell that is
/// written but does not read as its column's kind keeps what it read (0 for a number)
/// and goes to `faults` with the row's id and the column.
template <class Row>
void ReadRow(const CSVReader& reader, int r, Row& row, TableFaults& faults) {
    const auto& fields = Row::ConfigColumns();
    const std::span<const std::string_view> cells = reader.RowCells(r);
    auto cellAt = [&](std::size_t c) { return c < cells.size() ? cells[c] : std::string_view{}; };
    std::vector<std::size_t> bad;  // allocates only for a broken row
    for (std::size_t c = 0; c < fields.size(); ++c) {
        const std::string_view cell = cellAt(c);
        void* member = fields[c].Visit(row, [](auto& m) -> void* { return &m; });
        const bool read = ReadCellInto(fields[c].Kind(), cell, member);
        if (!read && !IsBlankCell(cell)) bad.push_back(c);
    }
    // The id is known only once the whole row is read.
    for (std::size_t c : bad) faults.BadCell(row.ID, fields[c].Name(), cellAt(c));
}

/// The records of a table text in file order, one allocation each (see `ReadRow` and
/// `TableFaults::WholeDataRows`).
template <class Row>
std::vector<std::unique_ptr<Row>> ParseRows(std::optional<std::string_view> text, TableFaults& faults) {
    CSVReader reader(text);
    std::vector<std::unique_ptr<Row>> rows;
    const std::vector<int> whole = faults.WholeDataRows(reader, text.has_value());
    rows.reserve(whole.size());
    for (int r : whole) {
        auto row = std::make_unique<Row>();
        ReadRow(reader, r, *row, faults);
        rows.push_back(std::move(row));
    }
    return rows;
}

/// The records of a table text in file order, built side by side in one block.
template <class Row>
struct RowBlock {
    std::unique_ptr<Row[]> rows;
    std::size_t count = 0;
};

template <class Row>
RowBlock<Row> ParseRowBlock(std::optional<std::string_view> text, TableFaults& faults) {
    CSVReader reader(text);
    RowBlock<Row> block;
    const std::vector<int> whole = faults.WholeDataRows(reader, text.has_value());
    if (whole.empty()) return block;
    block.count = whole.size();
    block.rows = std::make_unique<Row[]>(block.count);
    for (std::size_t i = 0; i < block.count; ++i) ReadRow(reader, whole[i], block.rows[i], faults);
    return block;
}

}  // namespace config
