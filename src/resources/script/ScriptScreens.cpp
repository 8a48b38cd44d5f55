#include "resources/script/ScriptScreens.h"

#include "engine/core/Engine.h"
#include "framework/Log.h"

namespace {

struct Calls {
    ScriptScreens::ShowCall show;
    ScriptScreens::CloseCall close;
};

Calls& Current() {
    static Calls calls;
    static const bool hooked = (engine::AddResetHook([] { calls = {}; }), true);
    (void)hooked;
    return calls;
}

}  // namespace

void ScriptScreens::Set(ShowCall show, CloseCall close) { Current() = {std::move(show), std::move(close)}; }

bool ScriptScreens::Show(const std::string& uiName, const std::vector<std::any>& args) {
    if (!Current().show) {
        Log::Error("ScriptScreens: no screen manager to show " + uiName, LogColor::red);
        return false;
    }
    return Current().show(uiName, args);
}

void ScriptScreens::Close(const std::string& uiName, bool isDestroy, bool useAnim) {
    if (!Current().close) {
        Log::Error("ScriptScreens: no screen manager to close " + uiName, LogColor::red);
        return;
    }
    Current().close(uiName, isDestroy, useAnim);
}
