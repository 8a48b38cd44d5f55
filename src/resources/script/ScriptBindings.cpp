#include "resources/script/ScriptBindings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/SpawnPool.h"
#include "engine/script/TypeRegistry.h"
#include "framework/Log.h"
#include "resources/script/HotfixScreenPaths.h"
#include "resources/script/ScriptBusHandlers.h"
#include "resources/script/ScriptCallbacks.h"
#include "resources/script/ScriptJson.h"
#include "framework/MsgManager.h"

using engine::script::Args;
using engine::script::Object;
using engine::script::Value;
using engine::script::ValueAs;

namespace {

constexpr const char* MsgSignature = "Action<MsgArgs>";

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
    domain.RegisterBinding("Log.Warning", [](Args& args) -> Value {
        Log::Warning(Text(args, 0), LogColor::yellow);
        return {};
    });
    domain.RegisterBinding("Log.Error", [](Args& args) -> Value {
        Log::Error(Text(args, 0), LogColor::red);
        return {};
    });
    domain.RegisterBinding("MsgManager.Register", [d = &domain](Args& args) -> Value {
        const int id = args.empty() ? 0 : ValueAs<int>(args[0]);
        const auto fn = args.size() > 1 ? ValueAs<engine::script::Function>(args[1]) : engine::script::Function{};
        auto callback = ScriptCallbacks::ToHost(*d, fn, MsgSignature);
        MsgManager::Instance().Register(id, ScriptBusHandlers::Add(id, fn, [callback](MsgArgs* msg) {
            callback({msg && msg->args() ? Value(*msg->args()) : Value(MsgArgs::Array{})});
        }));
        return {};
    });
    domain.RegisterBinding("MsgManager.UnRegister", [](Args& args) -> Value {
        const int id = args.empty() ? 0 : ValueAs<int>(args[0]);
        const auto fn = args.size() > 1 ? ValueAs<engine::script::Function>(args[1]) : engine::script::Function{};
        if (auto handler = ScriptBusHandlers::Take(id, fn)) MsgManager::Instance().UnRegister(id, *handler);
        return {};
    });
    domain.RegisterBinding("MsgManager.Broadcast", [](Args& args) -> Value {
        const int id = args.empty() ? 0 : ValueAs<int>(args[0]);
        MsgArgs msg(args.size() > 1 ? ValueAs<MsgArgs::Array>(args[1]) : MsgArgs::Array{});
        MsgManager::Instance().Broadcast(id, &msg);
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
