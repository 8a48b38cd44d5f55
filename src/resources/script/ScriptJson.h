#pragma once
#include <nlohmann/json.hpp>

#include "engine/script/Interpreter.h"

/// JSON for script values. A script object writes its fields; a nested object field
/// made by the class's constructor is filled in place, so nested members keep their
/// script class. Other nested objects read as `std::map<std::string, Value>`, arrays as
/// `std::vector<Value>`.
class ScriptJson {
public:
    /// Objects nested deeper than this (a cycle, most likely) write as null.
    static constexpr int MaxDepth = 64;

    static nlohmann::json ToJson(const engine::script::Value& value);
    static engine::script::Value FromJson(const nlohmann::json& j);
    /// Sets the object's fields from a JSON object; anything else leaves it as it is.
    static void Fill(engine::script::Object& obj, const nlohmann::json& j);
    /// A new object of the class with its constructor run and its fields read from `j`;
    /// null for an unknown class.
    static std::shared_ptr<engine::script::Object> Read(engine::script::Interpreter& domain,
                                                         const std::string& typeName, const nlohmann::json& j);
};
