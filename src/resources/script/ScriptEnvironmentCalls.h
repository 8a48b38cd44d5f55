#pragma once
#include <string>

#include "engine/script/Interpreter.h"

namespace engine {
class SpawnPool;
}

/// The bridges' services by class and member name, over either environment. A class,
/// method or field that is not there makes the call do nothing.
class ScriptEnvironmentCalls {
public:
    static void SingleCSVLoaded(engine::script::Interpreter& env, const std::string& className,
                                const std::string& methodName, const std::string& csvText);
    static void AfterAllCSVLoaded(engine::script::Interpreter& env);
    static void SetSpawnPool(engine::script::Interpreter& env, engine::SpawnPool* pool);
    static void LoadDataManager(engine::script::Interpreter& env);
    /// A static, parameterless method of "LHotfixProject.HotfixEntry".
    static void RunEntry(engine::script::Interpreter& env, const std::string& method);
};
