#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/AssetCopy.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/Singleton.h"
#include "resources/IRsLoad.h"
#include "resources/RsLoadAB.h"
#include "resources/RsLoadResource.h"

class SpawnManager;

/// The one door to every asset by resource path: the framework config picks the
/// built-in loader or the bundle loader at `Install`; `Get` makes instances of templates,
/// taking them from the pools when the pools hold the path's short name.
class RsLoadManager : public NuvoFramework::Singleton::Singleton<RsLoadManager> {
public:
    static constexpr const char* LOADING_AB_PATH = "Prefabs/UI/StarLoading/Canvas_Loading";
    static constexpr const char* LOADING_AB_NAME = "loading";

    /// Whether `Get` looks in the pools first; off while the pools are being made.
    bool UseSpawnPool = true;
    bool IsInstallEnd = false;

    /// Built-in mode: set at once at install. Bundle mode: the bundle loader's flags.
    bool IsLoadFirstEnd() const;
    bool IsLoadAllEnd() const;

    engine::Routine Install();
    void AfterInit();
    void Uninstall();
    IRsLoad* GetRsLoad() const { return _rsLoad.get(); }

    /// A pooled or new instance of the template at the path (no parent), or null.
    engine::SceneObject* Get(const std::string& aPath);
    /// For a component type: the component of exactly type T on a pooled or new
    /// instance (a subclass does not count), or null; an instance without one is not
    /// left behind. For a scene object: as `Get(aPath)`. For any other asset (a sprite,
    /// a material): a new copy of the loaded asset per call, owned by the asset store
    /// until destroyed; null when it does not load or its kind cannot be copied.
    template <class T>
    T* Get(const std::string& aPath);

    engine::Asset* Load(const std::string& aPath) { return _rsLoad ? _rsLoad->Load(aPath) : nullptr; }
    template <class T>
    T* Load(const std::string& aPath) {
        return _rsLoad ? _rsLoad->Load<T>(aPath) : nullptr;
    }
    /// 0 the built-in resources, 1 the bundles (bundle mode only); any other value loads nothing.
    engine::Asset* Load(const std::string& aPath, int loadType);
    template <class T>
    T* Load(const std::string& aPath, int loadType) {
        IRsLoad* loader = LoaderOf(loadType);
        return loader ? loader->Load<T>(aPath) : nullptr;
    }
    void LoadAsync(const std::string& aPath, std::function<void(engine::Asset*)> onComplete);
    template <class T>
    void LoadAsync(const std::string& aPath, std::function<void(T*)> onComplete) {
        if (_rsLoad) _rsLoad->LoadAsync<T>(aPath, std::move(onComplete));
    }
    /// With a `loadType` other than 0 and 1 the callback never comes.
    void LoadAsync(const std::string& aPath, int loadType, std::function<void(engine::Asset*)> onComplete);
    template <class T>
    void LoadAsync(const std::string& aPath, int loadType, std::function<void(T*)> onComplete) {
        if (IRsLoad* loader = LoaderOf(loadType)) loader->LoadAsync<T>(aPath, std::move(onComplete));
    }

    void UnloadAsset();
    void LoadScene(const std::string& aScenePath);
    void LoadSceneAsync(const std::string& aScenePath, std::function<void()> aOpenEnd,
                        IRsLoad::OperationCallback aStartLosdScene, IRsLoad::OperationCallback aStartOpenScen);
    void UnLoadScene(const std::string& aScenePath, bool isLoadRS);
    IRsLoad::Operation UnLoadSceneAsync(const std::string& aScenePath, bool isLoadRS);

    /// The short name: the text after the last "/", or the whole path without one.
    static std::string CheckAlternaltiveName(const std::string& aPath);

private:
    template <class T>
    T* GetComponentOfInstance(const std::string& aPath);
    IRsLoad* LoaderOf(int loadType);
    /// The pools hold the short name and `Get` may use them.
    bool IsPooled(const std::string& shortName) const;
    engine::SceneObject* SpawnPooled(const std::string& shortName);
    engine::SceneObject* Instantiate(const std::string& aPath);
    /// An instance nobody got: back to its pool, or destroyed.
    void GiveBack(engine::SceneObject* instance, bool pooled);

    std::shared_ptr<IRsLoad> _rsLoad;
    std::shared_ptr<RsLoadAB> _abLoader;
    std::shared_ptr<RsLoadResource> _resourceLoader;
    SpawnManager* _spawnManager = nullptr;
    bool _isLoadFirstEnd = false;
    bool _isLoadAllEnd = false;
};

template <class T>
T* RsLoadManager::Get(const std::string& aPath) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return Get(aPath);
    } else if constexpr (std::is_base_of_v<engine::Asset, T>) {
        return engine::Duplicate(Load<T>(aPath));
    } else {
        static_assert(std::is_base_of_v<engine::Component, T>, "Get<T> gives a component, a scene object or an asset");
        return GetComponentOfInstance<T>(aPath);
    }
}

template <class T>
T* RsLoadManager::GetComponentOfInstance(const std::string& aPath) {
    const std::string name = CheckAlternaltiveName(aPath);
    const bool pooled = IsPooled(name);
    engine::SceneObject* instance = pooled ? SpawnPooled(name) : Instantiate(aPath);
    if (!instance) return nullptr;
    T* found = instance->GetComponentExact<T>();
    if (!found) GiveBack(instance, pooled);
    return found;
}

HD_SINGLETON_EXTERN(RsLoadManager);
