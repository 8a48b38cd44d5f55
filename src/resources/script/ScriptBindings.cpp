#include "resources/script/ScriptBindings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/SpawnPool.h"
#include "engine/script/TypeRegistry.h"
#include "framework/Log.h"
#include "resources/script/HotfixScreenPaths.h"

using engine::script::Args;
using engine::script::Object;
using engine::script::Value;
using engine::script::ValueAs;

namespace {

std::string Text(const Args& args, std::size_t i) { return i < args.size() ? ValueAs<std::string>(args[i]) : ""; }

nlohmann::json ToJson(const Value& v) {
    if (const auto* b = std::any_cast<bool>(&v)) return *b;
    if (const auto* i = std::any_cast<int>(&v)) return *i;
    if (const auto* f = std::any_cast<float>(&v)) return *f;
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    if (const auto* o = std::any_cast<std::shared_ptr<Object>>(&v); o && *o) {
        nlohmann::json j = nlohmann::json::object();
        for (const auto& [key, field] : (*o)->fields) j[key] = ToJson(field);
        return j;
    }
    return nullptr;
}

Value FromJson(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    return {};
}

}  // namespace

void ScriptBindings::Register(engine::script::Interpreter& domain) {
    domain.RegisterRedirection("Json.ToJson", [](Args& args) -> Value {
        return args.empty() ? std::string("null") : ToJson(args[0]).dump();
    });
    domain.RegisterRedirection("Json.ToObject", [d = &domain](Args& args) -> Value {
        auto j = nlohmann::json::parse(Text(args, 0), nullptr, false);
        auto obj = d->CreateUninitialized(Text(args, 1));
        if (!obj || !j.is_object()) return {};
        d->RunConstructor(*obj);
        for (auto it = j.begin(); it != j.end(); ++it) obj->fields[it.key()] = FromJson(it.value());
        return obj;
    });
    domain.RegisterBinding("Log.Info", [](Args& args) -> Value {
        int color = args.size() > 1 ? ValueAs<int>(args[1], static_cast<int>(LogColor::green)) : 4;
        Log::Info(Text(args, 0), static_cast<LogColor>(color));
        return {};
    });
    domain.RegisterBinding("Log.Error", [](Args& args) -> Value {
        Log::Error(Text(args, 0), LogColor::red);
        return {};
    });
    domain.RegisterBinding("UIManager.RegistUI", [](Args& args) -> Value {
        HotfixScreenPaths::Regist(Text(args, 0), Text(args, 1));
        return {};
    });
    domain.RegisterBinding("SpawnPoolReflection.SpawnReflection", [](Args& args) -> Value {
        auto* pool = args.empty() ? nullptr : ValueAs<engine::SpawnPool*>(args[0]);
        engine::TypeRegistry::Classes().InvokeStatic("FrameworkSys.SpawnPoolReflection", "SpawnReflection",
                                                     Args{pool});
        return {};
    });
}
