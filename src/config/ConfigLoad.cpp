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
