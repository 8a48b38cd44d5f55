#include "config/ConfigLoad.h"

#include "config/ConfigFileSource.h"
#include "framework/Log.h"

namespace config {

std::optional<std::string> LoadTableText(const std::string& path) {
    auto text = ReadConfigFile(path);
    if (!text) Log::Error("配置表文件缺失或无法读取,表为空: " + path, LogColor::green);
    return text;
}

void ReportMissingId(const std::string& table, int id) {
    Log::Error(table + " 没有ID:" + std::to_string(id), LogColor::green);
}

void ReportIndexPastEnd(const std::string& table, int count, int index) {
    Log::Error(table + " 最大行为" + std::to_string(count) + " 行" + std::to_string(index) + "超出最大行",
               LogColor::green);
}

void ReportRepeatedId(const std::string& table, int id) {
    Log::Error(table + " 重复ID:" + std::to_string(id) + ",只保留第一行", LogColor::green);
}

void ReportBadCell(const std::string& table, int id, std::string_view column, std::string_view cell) {
    Log::Error(table + " ID:" + std::to_string(id) + " 列 " + std::string(column) + " 的值 \"" + std::string(cell) +
                   "\" 读不出",
               LogColor::green);
}

bool IsBlankCell(std::string_view cell) {
    return cell.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace config
