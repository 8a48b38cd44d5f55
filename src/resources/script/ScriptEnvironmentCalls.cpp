#include "resources/script/ScriptEnvironmentCalls.h"

#include <fmt/format.h>

#include "resources/script/InterpreterScriptCall.h"

using engine::script::Args;
using engine::script::Type;

void ScriptEnvironmentCalls::SingleCSVLoaded(engine::script::Interpreter& env, const std::string& className,
                                             const std::string& methodName, const std::string& csvText) {
    const Type* table = env.FindType(className);
    if (!table || !table->Own(methodName, 1, true)) return;
    auto* registry = const_cast<Type*>(env.FindType("Configs"));
    if (!registry) return;
    auto field = registry->staticFields.find(className + "Dict");
    if (field == registry->staticFields.end()) return;
    if (auto rows = env.InvokeStatic(className, methodName, Args{csvText})) field->second = std::move(*rows);
}

void ScriptEnvironmentCalls::AfterAllCSVLoaded(engine::script::Interpreter& env) {
    env.InvokeStatic("Configs", "Install", {});
}

void ScriptEnvironmentCalls::SetSpawnPool(engine::script::Interpreter& env, engine::SpawnPool* pool) {
    env.InvokeStatic("FrameworkSys.SpawnPoolReflection", "SpawnReflection", Args{pool});
}

void ScriptEnvironmentCalls::LoadDataManager(engine::script::Interpreter& env) {
    env.InvokeStatic("DataManager", "StartUp", {});
}

void ScriptEnvironmentCalls::RunEntry(engine::script::Interpreter& env, const std::string& method) {
    env.InvokeStatic(fmt::format("{0}.{1}", InterpreterScriptCall::HOTFIX_NAMESPACE, InterpreterScriptCall::HOTFIX_CLASS),
                     method, {});
}
