#include "resources/script/ExtendSpawnPool.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "framework/FrameworkConfig.h"
#include "resources/script/CompiledScriptCall.h"
#include "resources/script/InterpreterScriptCall.h"

void ExtendSpawnPool::LoadSpawnConfig(bool isHotFix) {
    const auto& config = NuvoFramework::FrameworkConfig::Instance();
    if (!config.useSpawnConfig) return;
    if (config.scriptEnvironment == NuvoFramework::RunEnvironment::Compiled)
        CompiledScriptCall::SetSpawnPool(this);
    else if (isHotFix)
        InterpreterScriptCall::SetSpawnPool(this);
}

ExtendSpawnPool* ExtendSpawnPool::FindInScene() {
    for (engine::SceneObject* root : engine::LoadedRootObjects())
        for (ExtendSpawnPool* p : root->GetComponentsInChildren<ExtendSpawnPool>(false))
            if (!p->IsPendingDestroy()) return p;
    return nullptr;
}
