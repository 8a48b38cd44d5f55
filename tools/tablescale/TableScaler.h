#pragma once
#include <string>
#include <string_view>

/// Makes big table sets for measuring the table load: every table of a data folder
/// with its data rows repeated, each copy with ids of its own.
namespace TableScaler {

/// `text` (a table file: three header rows, then rows whose first cell is the id) with
/// its data rows `times` over in all; copy k adds k × (largest id + 1) to each id.
/// Line endings and every other cell stay as written. Empty when an id is no number or
/// a new id would not fit an int.
std::string ScaleTable(std::string_view text, int times);

/// Writes every "csv/*.csv" of `dataDir` scaled `times` into `outDir`/csv (created).
/// Answers the bytes written, or -1 after writing why to standard error.
long long ScaleFolder(const std::string& dataDir, const std::string& outDir, int times);

}  // namespace TableScaler
