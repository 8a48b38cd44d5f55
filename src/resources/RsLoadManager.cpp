/*
 * Passes asset and scene requests on to the loader that `Install` picks from the config, and makes
 * or takes back instances for `Get`. `_rsLoad` is the picked loader; in bundle mode `_abLoader`
 * shares the same object, so the two are set and cleared together. Without a picked loader, before
 * `Install` or after `Uninstall`, calls through `_rsLoad` do nothing or give null. Requests with a
 * `loadType` go through `LoaderOf` instead and can reach the built-in resources in either mode.
 */
#include "resources/RsLoadManager.h"

#include "framework/FrameworkConfig.h"
#include "framework/Log.h"
#include "resources/SpawnManager.h"

// The own field counts only without a bundle loader; in bundle mode the answer follows the
// loader's progress live.
bool RsLoadManager::IsLoadFirstEnd() const { return _abLoader ? _abLoader->IsLoadFirstEnd() : _isLoadFirstEnd; }

bool RsLoadManager::IsLoadAllEnd() const { return _abLoader ? _abLoader->IsLoadAllEnd() : _isLoadAllEnd; }

engine::Routine RsLoadManager::Install() {
    _isLoadFirstEnd = false;
    _isLoadAllEnd = false;
    Log::Info("RsLoadManager.Install  Start", LogColor::green);
    IsInstallEnd = false;
    // Made in both modes, so that `loadType` 0 also works while bundles are the picked source.
    _resourceLoader = std::make_shared<RsLoadResource>();
    _spawnManager = &SpawnManager::Instance();
    if (NuvoFramework::FrameworkConfig::Instance().resLoadType == NuvoFramework::ResLoadType::AssetBundle) {
        _abLoader = std::make_shared<RsLoadAB>();
        _rsLoad = _abLoader;
    } else {
        // A bundle loader kept from an earlier install would go on answering the two progress
        // flags.
        _abLoader.reset();
        _rsLoad = _resourceLoader;
        _isLoadFirstEnd = true;
        _isLoadAllEnd = true;
    }
    std::shared_ptr<IRsLoad> loader = _rsLoad;  // an Uninstall meanwhile must not free it
    co_await loader->Install();
    IsInstallEnd = true;
    Log::Info("RsLoadManager.Install  End", LogColor::green);
}

void RsLoadManager::AfterInit() {
    if (_rsLoad) _rsLoad->AfterInit();
}

void RsLoadManager::Uninstall() {
    _spawnManager = nullptr;
    _rsLoad.reset();
    _abLoader.reset();
    _resourceLoader.reset();
}

// Only "/" separates: "Prefabs/UI/Other" gives "Other", a path with backslashes alone comes back
// whole, and one ending in "/" gives an empty name.
std::string RsLoadManager::CheckAlternaltiveName(const std::string& aPath) {
    std::size_t at = aPath.rfind('/');
    return at == std::string::npos ? aPath : aPath.substr(at + 1);
}

bool RsLoadManager::IsPooled(const std::string& shortName) const {
    return UseSpawnPool && _spawnManager && _spawnManager->IsSpawned(shortName);
}

// Call only after `IsPooled` said yes; the pool manager is not checked for null here.
engine::SceneObject* RsLoadManager::SpawnPooled(const std::string& shortName) {
    return _spawnManager->SpwanObject(shortName);
}

engine::SceneObject* RsLoadManager::Instantiate(const std::string& aPath) {
    engine::Template* t = Load<engine::Template>(aPath);
    return t ? engine::Instantiate(t) : nullptr;
}

// `pooled` must be the answer from when the instance was taken. A pooled instance is destroyed if
// `Uninstall` has dropped the pool manager since.
void RsLoadManager::GiveBack(engine::SceneObject* instance, bool pooled) {
    if (pooled && _spawnManager)
        _spawnManager->DespawnObject(instance->transform());
    else
        engine::Destroy(instance);
}

// Pools are asked by short name, so "A/Box" and "B/Box" share one; a new instance needs the full
// path.
engine::SceneObject* RsLoadManager::Get(const std::string& aPath) {
    const std::string name = CheckAlternaltiveName(aPath);
    return IsPooled(name) ? SpawnPooled(name) : Instantiate(aPath);
}

// The pointer stays owned by this class, so do not keep it across `Uninstall` or a new `Install`.
// It is null for bundles in built-in mode.
IRsLoad* RsLoadManager::LoaderOf(int loadType) {
    if (loadType == static_cast<int>(NuvoFramework::ResLoadType::Resource)) {
        if (!_resourceLoader) _resourceLoader = std::make_shared<RsLoadResource>();  // keeps no state
        return _resourceLoader.get();
    }
    if (loadType == static_cast<int>(NuvoFramework::ResLoadType::AssetBundle)) return _abLoader.get();
    return nullptr;
}

engine::Asset* RsLoadManager::Load(const std::string& aPath, int loadType) {
    IRsLoad* loader = LoaderOf(loadType);
    return loader ? loader->Load(aPath) : nullptr;
}

// Without a picked loader the callback is dropped and never called, so a caller must not wait for
// it.
void RsLoadManager::LoadAsync(const std::string& aPath, std::function<void(engine::Asset*)> onComplete) {
    if (_rsLoad) _rsLoad->LoadAsync(aPath, std::move(onComplete));
}

void RsLoadManager::LoadAsync(const std::string& aPath, int loadType, std::function<void(engine::Asset*)> onComplete) {
    if (IRsLoad* loader = LoaderOf(loadType)) loader->LoadAsync(aPath, std::move(onComplete));
}

void RsLoadManager::UnloadAsset() {
    if (_rsLoad) _rsLoad->UnloadAsset();
}

void RsLoadManager::LoadScene(const std::string& aScenePath) {
    if (_rsLoad) _rsLoad->LoadScene(aScenePath);
}

void RsLoadManager::LoadSceneAsync(const std::string& aScenePath, std::function<void()> aOpenEnd,
                                   IRsLoad::OperationCallback aStartLosdScene,
                                   IRsLoad::OperationCallback aStartOpenScen) {
    if (_rsLoad) _rsLoad->LoadSceneAsync(aScenePath, std::move(aOpenEnd), std::move(aStartLosdScene), std::move(aStartOpenScen));
}

void RsLoadManager::UnLoadScene(const std::string& aScenePath, bool isLoadRS) {
    if (_rsLoad) _rsLoad->UnLoadScene(aScenePath, isLoadRS);
}

IRsLoad::Operation RsLoadManager::UnLoadSceneAsync(const std::string& aScenePath, bool isLoadRS) {
    return _rsLoad ? _rsLoad->UnLoadSceneAsync(aScenePath, isLoadRS) : nullptr;
}

HD_SINGLETON_INSTANTIATE(RsLoadManager);
