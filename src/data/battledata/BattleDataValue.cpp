#include "data/battledata/BattleDataValue.h"

#include "framework/Log.h"

void BattleDataValue::ReportOutOfRange(const std::string& source, const char* key, const std::string& value) {
    Log::Error("策划数据错误: " + source + " 的 " + key + " = " + value + " 超出范围, 保留默认值", LogColor::red);
}
