#pragma once
#include <memory>
#include <optional>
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

/// The records of a table text in file order, each cell converted by its column's kind.
/// A row with fewer cells than columns reads its missing cells as empty. A cell that is
/// written but does not read as its column's kind keeps what it read (0 for a number)
/// and is logged once, with the row's id and the column.
template <class Row>
std::vector<std::unique_ptr<Row>> ParseRows(std::optional<std::string_view> text) {
    std::vector<std::unique_ptr<Row>> rows;
    CSVReader reader(text);
    const auto& fields = Row::ConfigColumns();
    std::vector<std::size_t> bad;
    for (int r = FirstDataRow; r < reader.Row(); ++r) {
        auto row = std::make_unique<Row>();
        bad.clear();
        for (std::size_t c = 0; c < fields.size(); ++c) {
            const std::string_view cell = reader.GetData(static_cast<int>(c), r);
            const bool read = fields[c].Visit(*row, [&](auto& member) { return ParseCell(cell, member); });
            if (!read && !IsBlankCell(cell)) bad.push_back(c);
        }
        // The id is known only once the whole row is read.
        for (std::size_t c : bad)
            ReportBadCell(engine::SimpleTypeName<Row>(), row->ID, fields[c].Name(),
                          reader.GetData(static_cast<int>(c), r));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace config
