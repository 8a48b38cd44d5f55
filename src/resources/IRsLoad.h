#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "resources/AssetKind.h"

/// What a resource loader offers the loader facade: assets by resource path ("/"
/// separators, no extension), in the background too, and scenes. Main thread only.
class IRsLoad {
public:
    using Operation = std::shared_ptr<engine::AsyncOperation>;
    using OperationCallback = std::function<void(const Operation&)>;

    virtual ~IRsLoad() = default;

    virtual engine::Routine Install() = 0;
    virtual void AfterInit() = 0;

    engine::Asset* Load(const std::string& aPath) { return LoadKind(aPath, AssetKind::Of<engine::Asset>(), false); }
    template <class T>
    T* Load(const std::string& aPath) {
        return static_cast<T*>(LoadKind(aPath, AssetKind::Of<T>(), true));
    }
    void LoadAsync(const std::string& aPath, std::function<void(engine::Asset*)> onComplete) {
        LoadAsyncKind(aPath, AssetKind::Of<engine::Asset>(), std::move(onComplete));
    }
    template <class T>
    void LoadAsync(const std::string& aPath, std::function<void(T*)> onComplete) {
        LoadAsyncKind(aPath, AssetKind::Of<T>(), [onComplete = std::move(onComplete)](engine::Asset* a) {
            if (onComplete) onComplete(static_cast<T*>(a));
        });
    }

    virtual void UnloadAsset() = 0;
    virtual void LoadScene(const std::string& aScenePath) = 0;
    /// `aStartLosdScene` gets the resource request that precedes the scene (or null),
    /// `aStartOpenScen` the scene load, `aOpenEnd` comes when the scene is loaded.
    virtual void LoadSceneAsync(const std::string& aScenePath, std::function<void()> aOpenEnd,
                                OperationCallback aStartLosdScene, OperationCallback aStartOpenScen) = 0;
    virtual void UnLoadScene(const std::string& aScenePath, bool isLoadRS) = 0;
    virtual Operation UnLoadSceneAsync(const std::string& aScenePath, bool isLoadRS) = 0;

protected:
    /// `typed` marks the `Load<T>` form.
    virtual engine::Asset* LoadKind(const std::string& aPath, const AssetKind& kind, bool typed) = 0;
    virtual void LoadAsyncKind(const std::string& aPath, const AssetKind& kind,
                               std::function<void(engine::Asset*)> onComplete) = 0;
};
