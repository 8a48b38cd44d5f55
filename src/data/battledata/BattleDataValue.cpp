/*
 * Writes the data error lines for values that battle data cannot use, and breaks an element's
 * chain to itself, where `CheckSelfChain` words the fault and `ReportChainFault` adds its place in
 * the list.
 */
#include "data/battledata/BattleDataValue.h"

#include "data/battledata/BattleElementData.h"
#include "framework/Log.h"

void BattleDataValue::ReportOutOfRange(const std::string& source, const char* key, const std::string& value) {
    Log::Error("策划数据错误: " + source + " 的 " + key + " = " + value + " 超出范围, 保留默认值", LogColor::red);
}

void BattleDataValue::ReportChainFault(const ElementPlace& place, const std::string& element, const char* key,
                                       const std::string& value, const std::string& what) {
    Log::Error("策划数据错误: " + place.source + " 的 " + place.list + "[" + std::to_string(place.position) + "] " +
                   element + " 的 " + key + " = " + value + " " + what,
               LogColor::red);
}

void BattleDataValue::CheckSelfChain(const ElementPlace& place, const std::string& element, bool once, int start,
                                     const char* nextKey, int& next) {
    // A negative `start` is no id, so 0 with 0 is a self chain while -1 with -1 is not.
    if (start < 0 || next != start) return;
    ReportChainFault(
        place, element, nextKey, std::to_string(next),
        once ? "指向自己的开始消息 (元素只触发一次, 保留)" : "指向自己的开始消息, 会无限循环, 改为-1 (不再往下传)");
    // Comes after the report, which prints the id being dropped.
    if (!once) next = -1;
}
