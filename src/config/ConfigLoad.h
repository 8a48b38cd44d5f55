#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/CSVReader.h"
#include "config/CellParser.h"
#include "config/Fields.h"
#include "engine/core/TypeName.h"

namespace config {

/// Row index of the first record; rows 0 to 2 are headers that nothing reads.
constexpr int FirstDataRow = 3;

/// The text of the table file at `path`; a missing or unreadable file logs one error
/// line naming it and gives nothing (the table is then empty).
std::optional<std::string> LoadTableText(const std::string& path);

/// Messages of the table lookups and the load.
void ReportMissingId(const std::string& table, int id);
void ReportIndexPastEnd(const std::string& table, int count, int index);
void ReportRepeatedId(const std::string& table, int id);
void ReportBadCell(const std::string& table, int id, std::string_view column, std::string_view cell);

/// True for a cell with nothing but blanks: an empty cell is the tables' way to write 0.
bool IsBlankCell(std::string_view cell);

/// `ParseCell` into `member`, a member of the type of `kind`. Out of line so that no
/// table builds its own copy of every kind's conversion.
bool ReadCellInto(FieldKind kind, std::string_view cell, void* member);

/// Converts data row `r` of `reader` into `row`, each cell by its column's kind. A row
/// with fewer cells than columns reads its missing cells as empty. A cell that is
/// written but does not read as its column's kind keeps what it read (0 for a number)
/// and is logged once, with the row's id and the column.
template <class Row>
void ReadRow(const CSVReader& reader, int r, Row& row) {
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
    for (std::size_t c : bad) ReportBadCell(engine::SimpleTypeName<Row>(), row.ID, fields[c].Name(), cellAt(c));
}

/// The records of a table text in file order, one allocation each (see `ReadRow`).
template <class Row>
std::vector<std::unique_ptr<Row>> ParseRows(std::optional<std::string_view> text) {
    CSVReader reader(text);
    std::vector<std::unique_ptr<Row>> rows;
    if (reader.Row() > FirstDataRow) rows.reserve(static_cast<std::size_t>(reader.Row() - FirstDataRow));
    for (int r = FirstDataRow; r < reader.Row(); ++r) {
        auto row = std::make_unique<Row>();
        ReadRow(reader, r, *row);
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
RowBlock<Row> ParseRowBlock(std::optional<std::string_view> text) {
    CSVReader reader(text);
    RowBlock<Row> block;
    if (reader.Row() <= FirstDataRow) return block;
    block.count = static_cast<std::size_t>(reader.Row() - FirstDataRow);
    block.rows = std::make_unique<Row[]>(block.count);
    for (std::size_t i = 0; i < block.count; ++i) ReadRow(reader, FirstDataRow + static_cast<int>(i), block.rows[i]);
    return block;
}

}  // namespace config
