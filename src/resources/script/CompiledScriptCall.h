#pragma once
#include <string>

#include "engine/script/Interpreter.h"
#include "resources/script/IScriptCall.h"

namespace engine {
class SpawnPool;
}

/// The compiled environment: the entry class linked into the game, reached by name
/// through the type registry.
class CompiledScriptCall : public IScriptCall {
public:
    /// Ends at once; reads nothing.
    engine::Routine Load() override;
    void PreStartRun() override;
    void StartRun() override;

    static void SingleCSVLoaded(const std::string& className, const std::string& methodName,
                                const std::string& csvText);
    static void AfterAllCSVLoaded();
    /// "FrameworkSys.SpawnPoolReflection"."SpawnReflection" of the game's own code.
    static void SetSpawnPool(engine::SpawnPool* pool);
    static void LoadDataManager();
    /// The game's classes, with the compiled entry class registered.
    static engine::script::Interpreter& Classes();

private:
    bool _isPreInit = false;
};
