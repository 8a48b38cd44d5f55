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

/// Writes an info line through the host.
inline void Log(engine::script::IHost* host, const std::string& text, int colour = Green) {
    Args args{text, colour};
    host->Call("Log.Info", args);
}

void DefineHotfixEntry(Assembly& a);
void DefineConfigs(Assembly& a);
void DefineDemoConfig(Assembly& a);
void DefineUIHotfixDemo(Assembly& a);
void DefineUIHotfixPlain(Assembly& a);
void DefineSpawnPoolReflection(Assembly& a);
void DefineDataManager(Assembly& a);

}  // namespace hotfix
