/*
 * Runs the linked-in entry class by name, making sure pre-start has come before start.
 */
#include "resources/script/CompiledScriptCall.h"

#include "engine/script/TypeRegistry.h"
#include "resources/script/HotfixEntry.h"
#include "resources/script/InterpreterScriptCall.h"
#include "resources/script/ScriptEnvironmentCalls.h"

engine::script::Interpreter& CompiledScriptCall::Environment() {
    // Done on every call, so the entry class is registered before RunEntry looks for it.
    LHotfixProject::HotfixEntry::Regist();
    return engine::TypeRegistry::Classes();
}

engine::Routine CompiledScriptCall::Load() { co_return; }

void CompiledScriptCall::PreStartRun() {
    ScriptEnvironmentCalls::RunEntry(Environment(), InterpreterScriptCall::HOTFIX_PRE_FUNCNAME);
    // Set only after the entry returns; if it throws, StartRun tries pre-start again.
    _isPreInit = true;
}

void CompiledScriptCall::StartRun() {
    if (!_isPreInit) PreStartRun();
    ScriptEnvironmentCalls::RunEntry(Environment(), InterpreterScriptCall::HOTFIX_FUNCNAME);
}
