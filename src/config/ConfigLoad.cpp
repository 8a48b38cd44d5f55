#include "config/ConfigLoad.h"

#include "config/CSVCuts.h"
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

bool TableFaults::RanTogether(std::span<const std::string_view> header) {
    for (std::string_view cell : header)
        if (cell.find('\n') != std::string_view::npos) return true;
    return false;
}

void TableFaults::LinesRanTogether(bool emptyTable) {
    Log::Error(file_ + " 的行连在了一起: 文件里既有\\r\\n也有单独的\\n换行" + (emptyTable ? ", 表为空" : ""),
               LogColor::green);
}

void TableFaults::NoDataRows() { Log::Error(file_ + " 没有数据行, 表为空", LogColor::green); }

void TableFaults::ShortRow(int r, std::size_t cells, std::size_t header) {
    if (Take("行的格数少于表头"))
        Log::Error(file_ + " 行 " + std::to_string(r) + " 只有" + std::to_string(cells) + "格, 表头有" +
                       std::to_string(header) + "格, 这一行不读",
                   LogColor::green);
}

std::size_t DataRowBound(std::string_view text) {
    const std::size_t lines = CountLineFeeds(text) + 1;
    return lines > FirstDataRow ? lines - FirstDataRow : 0;
}

bool IsBlankCell(std::string_view cell) {
    return cell.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace config
