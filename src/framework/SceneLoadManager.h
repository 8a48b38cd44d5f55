#pragma once
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "framework/Singleton.h"

/// Scene loads by build index or name, for the hot-update scripts.
class SceneLoadManager : public NuvoFramework::Singleton::Singleton<SceneLoadManager> {
public:
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(int sceneID, bool isAdditive);
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& sceneName, bool isAdditive);
    void LoadScene(int sceneID, bool isAdditive);
    void LoadScene(const std::string& sceneName, bool isAdditive);
    void UnLoadScene(int sceneID);
    void UnLoadScene(const std::string& sceneName);
    void DoDestroy() override;

    /// The last background load started.
    std::shared_ptr<engine::AsyncOperation> _asyncLoadTask;
};

HD_SINGLETON_EXTERN(SceneLoadManager);
