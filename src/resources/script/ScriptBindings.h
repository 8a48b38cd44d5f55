#pragma once
#include "engine/script/Interpreter.h"

/// The JSON reader and writer's own redirections ("Json.ToJson", "Json.ToObject"),
/// then the direct calls of host methods that script code uses: "Log.Info" (text,
/// colour number), "Log.Warning" and "Log.Error" (text), "UIManager.RegistUI" (class
/// name, template path), "SpawnPoolReflection.SpawnReflection" (pool component), and the
/// bus: "MsgManager.Register" and "MsgManager.UnRegister" (message id, an
/// `engine::script::Function` under "Action<MsgArgs>", which gets the message's values
/// as one array) and "MsgManager.Broadcast" (message id, array of values).
class ScriptBindings {
public:
    static void Register(engine::script::Interpreter& domain);
};
