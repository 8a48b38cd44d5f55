/*
 * Turns JSON entries into element objects and back by way of one table from type name to factory.
 * `ReadOne` does the building for `ReadList` and for copies that go through the file form; it
 * gives null for an entry it cannot build, so one bad element does not cost the list its others. A
 * kind must be registered before a file that names it is read, or its entries are skipped.
 */
#include "data/battledata/BattleElementRegistry.h"

#include <map>

#include "framework/Log.h"

namespace {

struct Kind {
    BattleElementRegistry::Factory factory;
    BattleElementRegistry::Copier copier = nullptr;
};

// The table is built on the first call, so registration works even from another file's static
// initialisers.
std::map<std::string, Kind>& Table() {
    static std::map<std::string, Kind> table;
    return table;
}

BattleElementPtr ReadOne(const data::JsonValue& entry, const std::string& source) {
    const auto type = entry.is_object() ? entry.find(BattleElementRegistry::TypeKey) : entry.end();
    // `is_string` is tested first because a type error from `get` here would be outside the `try`
    // below.
    const std::string name = type != entry.end() && type->is_string() ? type->get<std::string>() : std::string();
    auto found = Table().find(name);
    if (found == Table().end()) {
        Log::Error("策划数据错误: " + source + " 的元素类型 \"" + name + "\" 不存在, 已跳过", LogColor::red);
        return nullptr;
    }
    BattleElementPtr element = found->second.factory();
    // Set before `Read`, which names it in range errors.
    element->TypeName = name;
    try {
        element->Read(entry);
    } catch (const data::JsonValue::exception& e) {
        Log::Error("策划数据错误: " + source + " 的元素 \"" + name + "\" 读不出 (" + e.what() + "), 已跳过", LogColor::red);
        return nullptr;
    }
    return element;
}

}  // namespace

void BattleElementRegistry::Regist(const std::string& typeName, Factory factory, Copier copier) {
    Table()[typeName] = Kind{std::move(factory), copier};
}

BattleElementPtr BattleElementRegistry::CopyUnused(const BattleElementData& element, const std::string& source) {
    auto found = Table().find(element.TypeName);
    if (found != Table().end() && found->second.copier) return found->second.copier(element);
    // Without a copier the element goes through JSON, and the type key must be in the object for
    // `ReadOne` to find the factory.
    data::JsonValue entry = data::JsonValue::object();
    entry[TypeKey] = element.TypeName;
    element.Write(entry);
    return ReadOne(entry, source);
}

// The pointer leads into `json` itself, so it holds only while that object lives unchanged.
const data::JsonValue* BattleElementRegistry::Member(const data::JsonValue& json, const char* key) {
    auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

bool BattleElementRegistry::IsRegisted(const std::string& typeName) { return Table().contains(typeName); }

std::vector<BattleElementPtr> BattleElementRegistry::ReadList(const data::JsonValue* array, const std::string& source) {
    std::vector<BattleElementPtr> out;
    if (!array || array->is_null()) return out;
    if (!array->is_array()) {
        Log::Error("策划数据错误: " + source + " 的元素列表不是数组", LogColor::red);
        return out;
    }
    for (const auto& entry : *array) {
        // A skipped entry leaves no gap: if the second of three is bad, the third lands at index
        // 1.
        if (auto element = ReadOne(entry, source)) out.push_back(std::move(element));
    }
    return out;
}

void BattleElementRegistry::ReportWrongFamily(const std::string& source, const std::string& typeName) {
    Log::Error("策划数据错误: " + source + " 的元素 \"" + typeName + "\" 不属于这个列表, 已跳过", LogColor::red);
}

data::JsonValue BattleElementRegistry::WriteList(const std::vector<BattleElementPtr>& list) {
    data::JsonValue out = data::JsonValue::array();
    for (const auto& element : list) {
        data::JsonValue entry = data::JsonValue::object();
        entry[TypeKey] = element->TypeName;
        element->Write(entry);
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<BattleElementPtr> BattleElementRegistry::CopyList(const std::vector<BattleElementPtr>& list,
                                                              const std::string& source) {
    const data::JsonValue written = WriteList(list);
    return ReadList(&written, source);
}

void BattleElementRegistry::SetListLevel(const std::vector<BattleElementPtr>& copy,
                                         const std::vector<BattleElementPtr>& master, int level) {
    // Pairs by index up to the end of the shorter list; the level is set first so that
    // `SetDataLevel` can use it.
    for (std::size_t i = 0; i < copy.size() && i < master.size(); ++i) {
        copy[i]->CurLevel = level;
        copy[i]->SetDataLevel(*master[i]);
    }
}
