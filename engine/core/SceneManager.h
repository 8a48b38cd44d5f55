#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Scene.h"

namespace engine {

enum class SceneLoadMode { Single, Additive };

/// A background operation (scene load, asset load): done flag, progress and a
/// completion event raised on the main thread.
class AsyncOperation {
public:
    bool isDone() const { return isDone_; }
    float progress() const { return progress_; }
    /// False holds a scene load just before activation (progress 0.9).
    bool activateWhenLoaded = true;
    Delegate<void(AsyncOperation*)> completed;

    void Complete();
    void SetProgress(float p) { progress_ = p; }

private:
    bool isDone_ = false;
    float progress_ = 0;
};

/// Scenes by name or build index. A scene's content is a function that builds its
/// root objects (the game's scenes are templates instantiated there).
class SceneManager {
public:
    /// Adds a scene to the build list; its build index is its position.
    static int RegisterScene(const std::string& name, std::function<void()> build);
    static int sceneCountInBuildSettings();

    /// Takes effect in the scene-switch phase of this frame.
    static void LoadScene(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
    static void LoadScene(int buildIndex, SceneLoadMode mode = SceneLoadMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          SceneLoadMode mode = SceneLoadMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, SceneLoadMode mode = SceneLoadMode::Single);
    /// Null when the scene is not loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    static Scene* GetActiveScene();
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();

    /// Raised after the new scene's objects had Awake/OnEnable, before their Start.
    static Delegate<void(Scene*, SceneLoadMode)>& sceneLoaded();

    /// The scene-switch phase, called by the loop.
    static void ProcessPending();
    static void Reset();
};

}  // namespace engine
