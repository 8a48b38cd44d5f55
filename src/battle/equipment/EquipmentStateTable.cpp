/*
 * Turns the JSON of equipment entries into objects in nested steps: ReadEntrys builds the entries,
 * ReadMachine their machines, ReadState the states of a machine. A state's type name is looked up
 * in one map of factories, so registration has to come before reading. Bad data is logged through
 * Report and left out or replaced by an empty object, and reading goes on with the next element.
 */
#include "battle/equipment/EquipmentStateTable.h"

#include <map>

#include "battle/equipment/EquipmentEntry.h"
#include "battle/equipment/EquipmentS.h"
#include "battle/equipment/EquipmentSM.h"
#include "data/battledata/BattleElementRegistry.h"
#include "framework/Log.h"

namespace {

// Built on first use, so a Regist call made during static initialisation still finds a constructed
// map.
std::map<std::string, EquipmentStateTable::Factory>& Table() {
    static std::map<std::string, EquipmentStateTable::Factory> table;
    return table;
}

void Report(const std::string& source, const std::string& what) {
    Log::Error("策划数据错误: " + source + " " + what, LogColor::red);
}

std::shared_ptr<EquipmentS> ReadState(const data::JsonValue& entry, const std::string& source) {
    const auto type = entry.is_object() ? entry.find(BattleElementRegistry::TypeKey) : entry.end();
    const std::string name = type != entry.end() && type->is_string() ? type->get<std::string>() : std::string();
    auto found = Table().find(name);
    if (found == Table().end()) {
        Report(source, "的装备状态类型 \"" + name + "\" 不存在, 已跳过");
        return nullptr;
    }
    std::shared_ptr<EquipmentS> state = found->second();
    // Read may throw halfway through, and the half-filled state is then dropped whole. Exceptions
    // of other types pass on to the caller.
    try {
        state->Read(entry, source);
    } catch (const data::JsonValue::exception& e) {
        Report(source, "的装备状态 \"" + name + "\" 读不出 (" + e.what() + "), 已跳过");
        return nullptr;
    }
    return state;
}

// An absent or null member gives nullptr without a log line, since it only means an empty list. A
// parent that is no object, or a member of another type, is reported.
const data::JsonValue* ArrayMember(const data::JsonValue& json, const char* key, const std::string& source) {
    if (!json.is_object()) {
        Report(source, std::string("的 ") + key + " 不在对象里");
        return nullptr;
    }
    const data::JsonValue* list = BattleElementRegistry::Member(json, key);
    if (!list || list->is_null()) return nullptr;
    if (list->is_array()) return list;
    Report(source, std::string("的 ") + key + " 不是数组");
    return nullptr;
}

std::shared_ptr<EquipmentSM> ReadMachine(const data::JsonValue& json, const std::string& source) {
    if (!json.is_object()) {
        Report(source, "的装备状态机不是对象, 已跳过");
        return nullptr;
    }
    auto sm = std::make_shared<EquipmentSM>();
    // A skipped state leaves no gap: if the second of three is unknown, the third lands at index
    // 1.
    if (const data::JsonValue* states = ArrayMember(json, "m_states", source))
        for (const auto& s : *states)
            if (auto state = ReadState(s, source)) sm->m_states.push_back(std::move(state));
    return sm;
}

}  // namespace

void EquipmentStateTable::Regist(const std::string& typeName, Factory factory) { Table()[typeName] = std::move(factory); }

bool EquipmentStateTable::IsRegisted(const std::string& typeName) { return Table().contains(typeName); }

std::vector<std::shared_ptr<EquipmentEntry>> EquipmentStateTable::ReadEntrys(const data::JsonValue& entrys,
                                                                             const std::string& source) {
    std::vector<std::shared_ptr<EquipmentEntry>> out;
    if (entrys.is_null()) return out;
    if (!entrys.is_array()) {
        Report(source, "的 m_equipmentEntrys 不是数组");
        return out;
    }
    for (const auto& json : entrys) {
        auto entry = std::make_shared<EquipmentEntry>();
        if (const data::JsonValue* machines = ArrayMember(json, "m_smList", source))
            for (const auto& m : *machines)
                if (auto sm = ReadMachine(m, source)) entry->m_smList.push_back(std::move(sm));
        out.push_back(std::move(entry));
    }
    return out;
}
