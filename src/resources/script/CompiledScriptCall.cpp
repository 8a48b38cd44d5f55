#include "resources/script/CompiledScriptCall.h"

#include "engine/script/TypeRegistry.h"
#include "resources/script/HotfixEntry.h"
#include "resources/script/InterpreterScriptCall.h"
#include "resources/script/ScriptEnvironmentCalls.h"

engine::script::Interpreter& CompiledScriptCall::Classes() {
    LHotfixProject::HotfixEntry::Regist();
    return engine::TypeRegistry::Classes();
}

engine::Routine CompiledScriptCall::Load() { co_return; }

void CompiledScriptCall::PreStartRun() {
    ScriptEnvironmentCalls::RunEntry(Classes(), InterpreterScriptCall::HOTFIX_PRE_FUNCNAME);
    _isPreInit = true;
}

void CompiledScriptCall::StartRun() {
    if (!_isPreInit) PreStartRun();
    ScriptEnvironmentCalls::RunEntry(Classes(), InterpreterScriptCall::HOTFIX_FUNCNAME);
}

void CompiledScriptCall::SingleCSVLoaded(const std::string& className, const std::string& methodName,
                                         const std::string& csvText) {
    ScriptEnvironmentCalls::SingleCSVLoaded(Classes(), className, methodName, csvText);
}

void CompiledScriptCall::AfterAllCSVLoaded() { ScriptEnvironmentCalls::AfterAllCSVLoaded(Classes()); }

void CompiledScriptCall::SetSpawnPool(engine::SpawnPool* pool) { ScriptEnvironmentCalls::SetSpawnPool(Classes(), pool); }

void CompiledScriptCall::LoadDataManager() { ScriptEnvironmentCalls::LoadDataManager(Classes()); }
