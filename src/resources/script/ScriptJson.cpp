#include "resources/script/ScriptJson.h"

#include <limits>
#include <map>
#include <vector>

#include "framework/Log.h"

using engine::script::Object;
using engine::script::Value;
using nlohmann::json;

namespace {

using Fields = std::map<std::string, Value>;
using Items = std::vector<Value>;

json Write(const Value& v, int depth) {
    if (depth > ScriptJson::MaxDepth) {
        Log::Error("Json.ToJson: nested deeper than " + std::to_string(ScriptJson::MaxDepth) + ", written as null",
                   LogColor::red);
        return nullptr;
    }
    if (const auto* b = std::any_cast<bool>(&v)) return *b;
    if (const auto* i = std::any_cast<int>(&v)) return *i;
    if (const auto* l = std::any_cast<std::int64_t>(&v)) return *l;
    if (const auto* f = std::any_cast<float>(&v)) return *f;
    if (const auto* d = std::any_cast<double>(&v)) return *d;
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    const Fields* fields = std::any_cast<Fields>(&v);
    if (const auto* o = std::any_cast<std::shared_ptr<Object>>(&v); o && *o) fields = &(*o)->fields;
    if (fields) {
        json j = json::object();
        for (const auto& [key, field] : *fields) j[key] = Write(field, depth + 1);
        return j;
    }
    if (const auto* items = std::any_cast<Items>(&v)) {
        json j = json::array();
        for (const auto& item : *items) j.push_back(Write(item, depth + 1));
        return j;
    }
    return nullptr;
}

}  // namespace

json ScriptJson::ToJson(const Value& value) { return Write(value, 0); }

Value ScriptJson::FromJson(const json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) {
        // A number past int's range keeps its value as a wider one.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
            return j.get<double>();
        const auto wide = j.get<std::int64_t>();
        if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max())
            return static_cast<int>(wide);
        return wide;
    }
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array()) {
        Items items;
        for (const auto& item : j) items.push_back(FromJson(item));
        return items;
    }
    if (j.is_object()) {
        Fields fields;
        for (auto it = j.begin(); it != j.end(); ++it) fields[it.key()] = FromJson(it.value());
        return fields;
    }
    return {};
}

void ScriptJson::Fill(Object& obj, const json& j) {
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto& field = obj.fields[it.key()];
        auto* nested = std::any_cast<std::shared_ptr<Object>>(&field);
        if (nested && *nested && it.value().is_object() && nested->get() != &obj)
            Fill(**nested, it.value());
        else
            field = FromJson(it.value());
    }
}

std::shared_ptr<Object> ScriptJson::Read(engine::script::Interpreter& domain, const std::string& typeName,
                                         const json& j) {
    auto obj = domain.CreateUninitialized(typeName);
    if (!obj) return nullptr;
    domain.RunConstructor(*obj);
    Fill(*obj, j);
    return obj;
}
