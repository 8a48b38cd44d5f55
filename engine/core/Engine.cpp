/*
 * Brings engine state back to the start by resetting the subsystems one after another, with hooks
 * registered by other code run near the beginning. Hooks are kept after a run, so each Reset calls
 * them again, and one registered twice runs twice. The mutex guards only the hook list, not the
 * reset itself.
 */
#include "engine/core/Engine.h"

#include <mutex>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AtlasRequests.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/audio/AudioTestHooks.h"
#include "engine/core/Console.h"
#include "engine/core/GC.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Shader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/WorkOrder.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/SystemClock.h"
#include "engine/ui/ControlSoundDefaults.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImmediateGui.h"

namespace engine {
namespace {
std::mutex g_hooksMutex;
// Built on first use, so a registration made during static initialization finds a constructed
// vector.
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void AddResetHook(std::function<void()> fn) {
    std::lock_guard lock(g_hooksMutex);
    Hooks().push_back(std::move(fn));
}

void Reset() {
    // Routines first: their frames may point at objects.
    Routines::Reset();
    // Hooks run from a copy, outside the lock: a hook that calls AddResetHook would otherwise lock
    // the same mutex twice. What it adds runs from the next Reset on.
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard lock(g_hooksMutex);
        hooks = Hooks();
    }
    // Hooks come before the scene and world are reset, so they run while those still hold their
    // state.
    for (auto& fn : hooks) fn();
    SceneManager::Reset();
    World::Get().Reset();
    AssetBundle::Reset();
    Resources::Reset();
    TemplateContext::Reset();
    AssetTestHooks::Reset();
    AssetStore::Reset();
    File::ResetFaults();
    MainThreadQueue::Reset();
    WorkOrder::Reset();
    Time::Reset();
    Shader::Reset();
    Application::Reset();
    StoredSettings::Reset();
    SystemClock::Reset();
    Console::Reset();
    Random::Reset();
    GC::Reset();
    AudioTestHooks::Reset();
    JavaBridge::Reset();
    ControlSoundDefaults::Reset();
    Input::Reset();
    EventSystem::Reset();
    TweenManager::Reset();
    AtlasRequests::Reset();
    ImmediateGui::Reset();
}

}  // namespace engine
