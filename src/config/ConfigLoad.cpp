#include "config/ConfigLoad.h"

#include "config/ConfigFileSource.h"
#include "framework/Log.h"
#include "framework/LogOnce.h"

namespace config {

std::optional<std::string> LoadTableText(const std::string& path) {
    auto text = ReadConfigFile(path);
    if (!text) Log::Error("配置表文件缺失或无法读取,表为空: " + path, LogColor::green);
    return text;
}

void ReportMissingId(const std::string& table, int id) {
    std::string line = table + " 没有ID:" + std::to_string(id);
    if (LogOnce::First(line)) Log::Error(line, LogColor::green);
}

void ReportIndexPastEnd(const std::string& table, int count, int index) {
    Log::Error(table + " 最大行为" + std::to_string(count) + " 行" + std::to_string(index) + "超出最大行",
               LogColor::green);
}

TableFaults::TableFaults(std::string table, std::string file) : table_(std::move(table)), file_(std::move(file)) {}

TableFaults::~TableFaults() {
    for (const auto& [kind, count] : counts_)
        if (count > FirstLines)
            Log::Error(file_ + " 另有" + std::to_string(count - FirstLines) + "处同样的错误: " + kind, LogColor::green);
}

bool TableFaults::Take(std::string kind) {
    for (auto& [k, count] : counts_)
        if (k == kind) return ++count <= FirstLines;
    counts_.emplace_back(std::move(kind), 1);
    return true;
}

void TableFaults::BadCell(int id, std::string_view column, std::string_view cell) {
    if (!Take("列 " + std::string(column) + " 的值读不出")) return;
    Log::Error(table_ + " ID:" + std::to_string(id) + " 列 " + std::string(column) + " 的值 \"" + std::string(cell) +
                   "\" 读不出",
               LogColor::green);
}

void TableFaults::RepeatedId(int id) {
    if (!Take("重复ID")) return;
    Log::Error(table_ + " 重复ID:" + std::to_string(id) + ",只保留第一行", LogColor::green);
}

std::vector<int> TableFaults::WholeDataRows(const CSVReader& reader, bool hadText) {
    std::vector<int> rows;
    // A "\r\n" in a file of "\n" lines runs the lines before it into one row: its header.
    bool ranTogether = false;
    if (reader.Row() > 0)
        for (std::string_view cell : reader.RowCells(0)) ranTogether |= cell.find('\n') != std::string_view::npos;
    if (ranTogether)
        Log::Error(file_ + " 的行连在了一起: 文件里既有\\r\\n也有单独的\\n换行" +
                       (reader.Row() <= FirstDataRow ? ", 表为空" : ""),
                   LogColor::green);
    if (reader.Row() <= FirstDataRow) {
        if (hadText && !ranTogether) Log::Error(file_ + " 没有数据行, 表为空", LogColor::green);
        return rows;
    }
    const std::size_t header = reader.RowCells(0).size();
    rows.reserve(static_cast<std::size_t>(reader.Row() - FirstDataRow));
    for (int r = FirstDataRow; r < reader.Row(); ++r) {
        const std::size_t cells = reader.RowCells(r).size();
        if (cells >= header) {
            rows.push_back(r);
            continue;
        }
        if (Take("行的格数少于表头"))
            Log::Error(file_ + " 行 " + std::to_string(r) + " 只有" + std::to_string(cells) + "格, 表头有" +
                           std::to_string(header) + "格, 这一行不读",
                       LogColor::green);
    }
    return rows;
}

bool ReadCellInto(FieldKind kind, std::string_view cell, void* member) {
    auto as = [&](auto* typed) { return ParseCell(cell, *typed); };
    switch (kind) {
        case FieldKind::Int: return as(static_cast<int*>(member));
        case FieldKind::Long: return as(static_cast<std::int64_t*>(member));
        case FieldKind::Float: return as(static_cast<float*>(member));
        case FieldKind::Double: return as(static_cast<double*>(member));
        case FieldKind::String: return as(static_cast<std::string*>(member));
        case FieldKind::IntList: return as(static_cast<IntList*>(member));
        case FieldKind::FloatList: return as(static_cast<FloatList*>(member));
        case FieldKind::StringList: return as(static_cast<StringList*>(member));
        case FieldKind::IntIntMap: return as(static_cast<IntIntMap*>(member));
        case FieldKind::IntFloatMap: return as(static_cast<IntFloatMap*>(member));
        case FieldKind::StringIntMap: return as(static_cast<StringIntMap*>(member));
    }
    return false;
}

bool IsBlankCell(std::string_view cell) {
    return cell.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace config
