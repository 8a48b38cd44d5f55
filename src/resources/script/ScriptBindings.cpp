#include "resources/script/ScriptBindings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/SpawnPool.h"
#include "engine/script/TypeRegistry.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "resources/script/HotfixScreenPaths.h"
#include "resources/script/ScriptBusHandlers.h"
#include "resources/script/ScriptCallbacks.h"
#include "resources/script/ScriptJson.h"
#include "resources/script/ScriptScreens.h"

using engine::script::Args;
using engine::script::NotSupportedError;
using engine::script::Object;
using engine::script::Value;
using engine::script::ValueAs;

namespace {

constexpr const char* MsgSignature = "Action<MsgArgs>";

std::string Text(const Args& args, std::size_t i) { return i < args.size() ? ValueAs<std::string>(args[i]) : ""; }

bool Flag(const Args& args, std::size_t i, bool fallback) { return i < args.size() ? ValueAs<bool>(args[i], fallback) : fallback; }

/// A number of seconds as a script writes it: float, double or a whole number.
float Seconds(const Args& args, std::size_t i) {
    if (i >= args.size()) return 0;
    if (const float* f = std::any_cast<float>(&args[i])) return *f;
    if (const double* d = std::any_cast<double>(&args[i])) return static_cast<float>(*d);
    return static_cast<float>(ValueAs<int>(args[i]));
}

engine::script::Function FunctionAt(const Args& args, std::size_t i) {
    return i < args.size() ? ValueAs<engine::script::Function>(args[i]) : engine::script::Function{};
}

ScriptBusHandlers::MsgId BusId(const Args& args, const char* call) {
    auto id = ScriptBusHandlers::IdOf(args, 0);
    if (!id) throw NotSupportedError(std::string(call) + ": the message id must be a number or a text");
    return *id;
}

template <class F>
void OnBus(const ScriptBusHandlers::MsgId& id, F&& f) {
    std::visit([&](const auto& key) { f(key); }, id);
}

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
        const auto id = BusId(args, "MsgManager.Register");
        const auto fn = FunctionAt(args, 1);
        auto callback = ScriptCallbacks::ToHost(*d, fn, MsgSignature);
        auto handler = ScriptBusHandlers::Add(id, fn, [callback](MsgArgs* msg) {
            callback({msg && msg->args() ? Value(*msg->args()) : Value(MsgArgs::Array{})});
        });
        OnBus(id, [&](const auto& key) { MsgManager::Instance().Register(key, handler); });
        return {};
    });
    domain.RegisterBinding("MsgManager.UnRegister", [](Args& args) -> Value {
        const auto id = BusId(args, "MsgManager.UnRegister");
        if (auto handler = ScriptBusHandlers::Take(id, FunctionAt(args, 1)))
            OnBus(id, [&](const auto& key) { MsgManager::Instance().UnRegister(key, *handler); });
        return {};
    });
    domain.RegisterBinding("MsgManager.Broadcast", [](Args& args) -> Value {
        const auto id = BusId(args, "MsgManager.Broadcast");
        MsgArgs msg(args.size() > 1 ? ValueAs<MsgArgs::Array>(args[1]) : MsgArgs::Array{});
        OnBus(id, [&](const auto& key) { MsgManager::Instance().Broadcast(key, &msg); });
        return {};
    });
    domain.RegisterBinding("UIManager.Show", [](Args& args) -> Value {
        return ScriptScreens::Show(Text(args, 0), args.size() > 1 ? ValueAs<MsgArgs::Array>(args[1]) : MsgArgs::Array{});
    });
    domain.RegisterBinding("UIManager.Close", [](Args& args) -> Value {
        ScriptScreens::Close(Text(args, 0), Flag(args, 1, false), Flag(args, 2, true));
        return {};
    });
    domain.RegisterBinding("TimeTools.DelayPlayFunction", [d = &domain](Args& args) -> Value {
        auto callback = ScriptCallbacks::ToHost(*d, FunctionAt(args, 1), ScriptCallbacks::PlainAction);
        return TimeTools::DelayPlayFunction(Seconds(args, 0), [callback] { callback({}); }, Flag(args, 2, true));
    });
    domain.RegisterBinding("TimeTools.StopDelayPlayFunc", [](Args& args) -> Value {
        if (!args.empty()) TimeTools::StopDelayPlayFunc(ValueAs<std::int64_t>(args[0]));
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
