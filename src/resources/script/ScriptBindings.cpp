#include "resources/script/ScriptBindings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/SpawnPool.h"
#include "engine/script/TypeRegistry.h"
#include "framework/Log.h"
#include "resources/script/HotfixScreenPaths.h"
#include "resources/script/ScriptJson.h"

using engine::script::Args;
using engine::script::Object;
using engine::script::Value;
using engine::script::ValueAs;

namespace {

std::string Text(const Args& args, std::size_t i) { return i < args.size() ? ValueAs<std::string>(args[i]) : ""; }

}  // namespace

void ScriptBindings::Register(engine::script::Interpreter& domain) {
    domain.RegisterRedirection("Json.ToJson", [](Args& args) -> Value {
        return args.empty() ? std::string("null") : ScriptJson::ToJson(args[0]).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    });
    domain.RegisterRedirection("Json.ToObject", [d = &domain](Args& args) -> Value {
        auto j = nlohmann::json::parse(Text(args, 0), nullptr, false);
        if (!j.is_object()) return {};
        auto obj = ScriptJson::Read(*d, Text(args, 1), j);
        if (!obj) return {};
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
