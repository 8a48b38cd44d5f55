/*
 * Serves assets and scenes from the engine's built-in resources. Asset requests go to the
 * functions held by the AssetKind, so this class needs no knowledge of asset types. Scene requests
 * are cut down to the bare scene name and passed to SceneManager; an empty scene path is ignored.
 */
#include "resources/RsLoadResource.h"

#include <algorithm>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"

namespace {

/// The scene's name: the last segment of the path, "\" read as "/".
std::string SceneName(std::string path) {
    // Backslashes go first so that FileName sees one kind of separator: "Scenes\Battle/Main"
    // becomes "Scenes/Battle/Main" and gives "Main".
    std::replace(path.begin(), path.end(), '\\', '/');
    return std::string(engine::AssetPath::FileName(path));
}

}  // namespace

// The co_return makes this a coroutine that ends without waiting for anything.
engine::Routine RsLoadResource::Install() { co_return; }

engine::Asset* RsLoadResource::LoadKind(const std::string& aPath, const AssetKind& kind, bool) {
    return kind.builtIn(aPath);
}

void RsLoadResource::LoadAsyncKind(const std::string& aPath, const AssetKind& kind,
                                   std::function<void(engine::Asset*)> onComplete) {
    // The wrapper lets callers pass an empty callback, since invoking an empty std::function
    // throws.
    kind.builtInAsync(aPath, [onComplete = std::move(onComplete)](engine::Asset* a) {
        if (onComplete) onComplete(a);
    });
}

void RsLoadResource::UnloadAsset() { engine::Resources::UnloadUnusedAssets(); }

void RsLoadResource::LoadScene(const std::string& aScenePath) {
    if (aScenePath.empty()) return;
    engine::SceneManager::LoadScene(SceneName(aScenePath));
}

void RsLoadResource::LoadSceneAsync(const std::string& aScenePath, std::function<void()> aOpenEnd,
                                    OperationCallback aStartLosdScene, OperationCallback aStartOpenScen) {
    if (aScenePath.empty()) return;
    if (aStartLosdScene) aStartLosdScene(nullptr);  // no resource request precedes a built-in scene
    Operation op = engine::SceneManager::LoadSceneAsync(SceneName(aScenePath));
    // Without an operation neither aStartOpenScen nor aOpenEnd is called.
    if (!op) return;
    op->activateWhenLoaded = true;
    if (aStartOpenScen) aStartOpenScen(op);
    op->completed.Add([aOpenEnd](engine::AsyncOperation*) {
        if (aOpenEnd) aOpenEnd();
    });
}

void RsLoadResource::UnLoadScene(const std::string& aScenePath, bool isLoadRS) {
    if (aScenePath.empty()) return;
    engine::SceneManager::UnloadSceneAsync(SceneName(aScenePath));
    if (isLoadRS) engine::Resources::UnloadUnusedAssets();
}

IRsLoad::Operation RsLoadResource::UnLoadSceneAsync(const std::string& aScenePath, bool isLoadRS) {
    if (aScenePath.empty()) return nullptr;
    Operation op = engine::SceneManager::UnloadSceneAsync(SceneName(aScenePath));
    // With no operation there is no completion to wait for, so the unused assets are unloaded at
    // once; otherwise that waits until the scene is gone.
    if (!op) {
        if (isLoadRS) engine::Resources::UnloadUnusedAssets();
        return nullptr;
    }
    if (isLoadRS) op->completed.Add([](engine::AsyncOperation*) { engine::Resources::UnloadUnusedAssets(); });
    return op;
}
