#pragma once
#include "engine/script/Interpreter.h"

/// The JSON reader and writer's own redirections ("Json.ToJson", "Json.ToObject"),
/// then the direct calls of host methods that script code uses: "Log.Info" (text,
/// colour number), "Log.Error" (text), "UIManager.RegistUI" (class name, template path)
/// and "SpawnPoolReflection.SpawnReflection" (pool component).
class ScriptBindings {
public:
    static void Register(engine::script::Interpreter& domain);
};
