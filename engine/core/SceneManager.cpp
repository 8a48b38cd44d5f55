/*
 * Holds a list of scene builders and a queue of requested loads and unloads. Public calls check a
 * request and append it; the work waits for ProcessPending, which takes the queue in order and
 * runs loads through Activate and unloads through World. The list, the queue and the loaded event
 * are static and shared by the whole program.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Console.h"
#include "engine/core/World.h"

namespace engine {

// Sets the flags before raising the event, so a handler that reads the operation already sees it
// done at progress 1.
void AsyncOperation::Complete() {
    progress_ = 1;
    isDone_ = true;
    completed.Invoke(this);
}

namespace {

struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

struct Pending {
    int index;
    SceneLoadMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool unload = false;
    // An unload finds its scene by comparing this address with the loaded scenes, so one that has
    // gone by then is not touched.
    Scene* target = nullptr;
};

struct State {
    std::vector<SceneEntry> build;
    std::vector<Pending> pending;
};

State& St() {
    static State s;
    return s;
}

Delegate<void(Scene*, SceneLoadMode)>& LoadedEvent() {
    static Delegate<void(Scene*, SceneLoadMode)> d;
    return d;
}

int IndexOf(const std::string& name) {
    auto& b = St().build;
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AsyncOperation> Queue(int index, SceneLoadMode mode, const std::string& what) {
    if (index < 0 || index >= static_cast<int>(St().build.size())) {
        Console::LogError("Scene '" + what + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    St().pending.push_back({index, mode, op});
    return op;
}

// A Single load unloads the old scenes before the new one is created; the scene of kept objects is
// spared, which is how they survive.
void Activate(const Pending& p) {
    World& w = World::Get();
    if (p.mode == SceneLoadMode::Single) {
        for (Scene* s : w.LoadedScenes())
            if (s != w.dontDestroyScene()) w.UnloadScene(s);
    }
    const SceneEntry& e = St().build[static_cast<size_t>(p.index)];
    Scene* scene = w.CreateScene(e.name, p.index);
    // Read before the switch below, or an additive load could not give the active place back.
    Scene* previous = w.activeScene();
    // Objects the build creates land in the new scene.
    w.SetActiveScene(scene);
    if (e.build) e.build();
    if (p.mode == SceneLoadMode::Additive && previous) w.SetActiveScene(previous);
    // Scene listeners hear of the load before the operation turns done and its own handlers run.
    LoadedEvent().Invoke(scene, p.mode);
    if (p.op) p.op->Complete();
}

}  // namespace

// Registering a known name swaps its builder and keeps its index: with Menu at 0 and Hud at 1,
// Menu again gives 0.
int SceneManager::RegisterScene(const std::string& name, std::function<void()> build) {
    int i = IndexOf(name);
    if (i >= 0) {
        St().build[static_cast<size_t>(i)].build = std::move(build);
        return i;
    }
    St().build.push_back({name, std::move(build)});
    return static_cast<int>(St().build.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(St().build.size()); }

void SceneManager::LoadScene(const std::string& name, SceneLoadMode mode) { Queue(IndexOf(name), mode, name); }
void SceneManager::LoadScene(int buildIndex, SceneLoadMode mode) {
    Queue(buildIndex, mode, std::to_string(buildIndex));
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, SceneLoadMode mode) {
    return Queue(IndexOf(name), mode, name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, SceneLoadMode mode) {
    return Queue(buildIndex, mode, std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* s = GetSceneByName(name);
    if (!s) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    St().pending.push_back({-1, SceneLoadMode::Additive, op, true, s});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    // The index test stops -1, which a Scene holds by default, from matching a scene outside the
    // build list.
    for (Scene* s : World::Get().LoadedScenes())
        if (s->buildIndex == buildIndex && buildIndex >= 0) return UnloadSceneAsync(s->name);
    return nullptr;
}

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* s : World::Get().LoadedScenes())
        if (s->name == name && s != World::Get().dontDestroyScene()) return s;
    return nullptr;
}

// The scene of kept objects is in the list but is not counted.
int SceneManager::sceneCount() { return static_cast<int>(World::Get().LoadedScenes().size()) - 1; }

Delegate<void(Scene*, SceneLoadMode)>& SceneManager::sceneLoaded() { return LoadedEvent(); }

void SceneManager::ProcessPending() {
    std::vector<Pending> later;
    std::vector<Pending> now;
    // Emptying the queue first means a request made by a builder or handler waits for the next
    // call instead of changing the list being walked.
    now.swap(St().pending);
    for (auto& p : now) {
        // A held load goes back to the queue each time until its flag is set; unloads ignore the
        // flag.
        if (p.op && !p.op->activateWhenLoaded && !p.unload) {
            p.op->SetProgress(0.9f);
            later.push_back(p);
            continue;
        }
        if (p.unload) {
            World& w = World::Get();
            for (Scene* s : w.LoadedScenes())
                if (s == p.target) w.UnloadScene(s);
            if (p.op) p.op->Complete();
        } else {
            Activate(p);
        }
    }
    for (auto& p : later) St().pending.push_back(p);
}

void SceneManager::Reset() {
    St().pending.clear();
    LoadedEvent().Clear();
}

}  // namespace engine
