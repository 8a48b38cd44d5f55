#pragma once
#include <string>

#include "engine/assets/SpawnPool.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"

/// The game's service over one pool component: pages of template pools made from
/// resource paths, removed a page at a time, and instances handed out and taken back.
/// Errors of pool creation are thrown as `GameException` (or `engine::PoolException`
/// for a duplicate template name).
class SpawnManager : public NuvoFramework::Singleton::Singleton<SpawnManager> {
public:
    static constexpr const char* NoPoolError = "对象池初始化需要预先建立对象 PoolConfig节点，并挂载配置 ExtentedSpawnPool";
    static constexpr const char* MissingTemplateError = "检查待池化对象是否存在: {0} ";
    /// The class name of the pool component `Install` adds when the scene has none.
    static constexpr const char* PoolComponentName = "ExtendSpawnPool";

    /// Takes the scene's pool component, or makes a persistent one, and runs its
    /// configuration step.
    void Install();
    void Uninstall();

    /// Adds the template at `resPath` to page `tag`; `maxAmount` below 1 means no cap.
    void CreatePool(const std::string& resPath, const std::string& tag, int preloadAmount, int maxAmount = -1,
                    engine::SpawnPool* basePool = nullptr);
    /// Removes a page with all its pools; unloads unused assets and collects in every case.
    void RemovePool(const std::string& spawnType, engine::SpawnPool* basePool = nullptr);
    /// Removes the pool that made `instance`, from its page too.
    void RemovePool(engine::Transform* instance, engine::SpawnPool* basePool = nullptr);
    void RemovePool(engine::SceneObject* instance, engine::SpawnPool* basePool = nullptr);

    engine::SceneObject* SpwanObject(const std::string& name);
    bool IsSpawned(const engine::Transform* instance) const;
    bool IsSpawned(const std::string& name) const;
    void DespawnObject(engine::Transform* instance);

    engine::SpawnPool* Pool() const { return _pool.get(); }
    void SetPool(engine::SpawnPool* pool) { _pool = pool; }

    /// Unloads the assets nothing holds any more and collects: the battle's teardown
    /// runs it after its pools are gone.
    static void ReleaseMemory();

private:

    engine::Ref<engine::SpawnPool> _pool;
};

HD_SINGLETON_EXTERN(SpawnManager);
