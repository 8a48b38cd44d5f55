#pragma once
#include "engine/script/ScriptType.h"

namespace hotfix {

using engine::script::Args;
using engine::script::Assembly;
using engine::script::Object;
using engine::script::Value;

/// Colours as the host numbers them.
inline constexpr int Yellow = 3;
inline constexpr int Green = 4;

/// The framework's start-up event, broadcast when the loading has closed.
inline constexpr const char* StartUpEvent = "qvzUtVKjI=START_UP";
/// This assembly's own message: the demo screen has closed; its value is the screen's name.
inline constexpr int DemoClosedMsg = 91001;
inline constexpr const char* DemoScreenPath = "Prefabs/UI/UIHotfixDemo";

/// Writes an info line through the host.
inline void Log(engine::script::IHost* host, const std::string& text, int colour = Green) {
    Args args{text, colour};
    host->Call("Log.Info", args);
}

/// A method of this assembly handed to the host as a callback: static when `type` is
/// given, else a member of `self`.
inline engine::script::Function Callback(const char* signature, const char* method, int paramCount,
                                         const engine::script::Type* type, Object* self = nullptr) {
    engine::script::Function fn{signature, method, paramCount, {}, type};
    if (self) fn.target = self->weak_from_this();
    return fn;
}

void DefineHotfixEntry(Assembly& a);
void DefineConfigs(Assembly& a);
void DefineDemoConfig(Assembly& a);
void DefineUIHotfixDemo(Assembly& a);
void DefineUIHotfixPlain(Assembly& a);
void DefineSpawnPoolReflection(Assembly& a);
void DefineDataManager(Assembly& a);

}  // namespace hotfix
