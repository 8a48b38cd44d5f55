#pragma once
#include <string>

#include "engine/script/Interpreter.h"
#include "resources/script/IScriptCall.h"
#include "resources/script/ScriptEnvironmentEntries.h"

/// The compiled environment: the entry class linked into the game, reached by name
/// through the type registry.
class CompiledScriptCall : public IScriptCall, public ScriptEnvironmentEntries<CompiledScriptCall> {
public:
    /// Ends at once; reads nothing.
    engine::Routine Load() override;
    void PreStartRun() override;
    void StartRun() override;

    /// The game's classes, with the compiled entry class registered.
    static engine::script::Interpreter& Environment();

private:
    bool _isPreInit = false;
};
