#pragma once
#include "engine/script/Interpreter.h"

/// The JSON reader and writer's own redirections ("Json.ToJson", "Json.ToObject"),
/// then the direct calls of host methods that script code uses: "Log.Info" (text,
/// colour number), "Log.Warning" and "Log.Error" (text), "UIManager.RegistUI" (class
/// name, template path), "SpawnPoolReflection.SpawnReflection" (pool component);
/// the bus: "MsgManager.Register" and "MsgManager.UnRegister" (message id, an
/// `engine::script::Function` under "Action<MsgArgs>", which gets the message's values
/// as one array) and "MsgManager.Broadcast" (message id, array of values), where an id
/// is a number or the text of a framework event; the screens: "UIManager.Show"
/// (template path, array of show arguments; gives whether a screen came up) and
/// "UIManager.Close" (template path, destroy flag = false, animation flag = true); the
/// delayed calls: "TimeTools.DelayPlayFunction" (seconds, a parameterless "Action",
/// unscaled flag = true; gives the call's key) and "TimeTools.StopDelayPlayFunc" (key).
/// A bad message id or callback raises `engine::script::NotSupportedError` to the script.
class ScriptBindings {
public:
    static void Register(engine::script::Interpreter& domain);
};
