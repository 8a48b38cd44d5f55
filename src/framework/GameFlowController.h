/*
 * Passes scene unloads, by id or by name, to the scene loader whose address it takes at
 * construction.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "framework/SceneLoadManager.h"

/// Scene flow for the hot-update scripts; forwards unloads to the scene loader.
class GameFlowController : public NuvoFramework::Singleton::Singleton<GameFlowController> {
public:
    GameFlowController() : _sceneLoadMng(&SceneLoadManager::Instance()) {}
    void UnLoadScene(int sceneID) { _sceneLoadMng->UnLoadScene(sceneID); }
    void UnLoadScene(const std::string& sceneName) { _sceneLoadMng->UnLoadScene(sceneName); }
    void DoDestroy() override {
        Singleton::DoDestroy();
        // The loader is not owned, so just the pointer is dropped; both `UnLoadScene` forms need
        // it and must not be called afterwards.
        _sceneLoadMng = nullptr;
        _asyncOperation.reset();
    }

    SceneLoadManager* _sceneLoadMng = nullptr;
    std::shared_ptr<engine::AsyncOperation> _asyncOperation;
};
