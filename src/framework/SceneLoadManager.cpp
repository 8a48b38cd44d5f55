/*
 * Forwards scene loads and unloads to the engine's scene manager, turning the additive flag into a
 * load mode. Background loads are also remembered in _asyncLoadTask, where a later one replaces
 * the earlier; direct loads and unloads leave that field as it is.
 */
#include "framework/SceneLoadManager.h"

namespace {
engine::SceneLoadMode Mode(bool additive) {
    return additive ? engine::SceneLoadMode::Additive : engine::SceneLoadMode::Single;
}
}  // namespace

std::shared_ptr<engine::AsyncOperation> SceneLoadManager::LoadSceneAsync(int sceneID, bool isAdditive) {
    _asyncLoadTask = engine::SceneManager::LoadSceneAsync(sceneID, Mode(isAdditive));
    return _asyncLoadTask;
}

std::shared_ptr<engine::AsyncOperation> SceneLoadManager::LoadSceneAsync(const std::string& sceneName,
                                                                         bool isAdditive) {
    _asyncLoadTask = engine::SceneManager::LoadSceneAsync(sceneName, Mode(isAdditive));
    return _asyncLoadTask;
}

void SceneLoadManager::LoadScene(int sceneID, bool isAdditive) { engine::SceneManager::LoadScene(sceneID, Mode(isAdditive)); }

void SceneLoadManager::LoadScene(const std::string& sceneName, bool isAdditive) {
    engine::SceneManager::LoadScene(sceneName, Mode(isAdditive));
}

void SceneLoadManager::UnLoadScene(int sceneID) { engine::SceneManager::UnloadSceneAsync(sceneID); }
void SceneLoadManager::UnLoadScene(const std::string& sceneName) { engine::SceneManager::UnloadSceneAsync(sceneName); }

// The base call retires the instance instead of freeing it, so the member can still be reached
// afterwards. Resetting it keeps the retired object from holding on to the last load until the
// engine reset.
void SceneLoadManager::DoDestroy() {
    Singleton::DoDestroy();
    _asyncLoadTask.reset();
}

HD_SINGLETON_INSTANTIATE(SceneLoadManager);
