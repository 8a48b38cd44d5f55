/*
 * Fits the engine's built-in resources to the IRsLoad interface: the public overrides cover
 * install, scenes and unloading, while the two protected hooks fetch an asset of a given kind.
 */
#pragma once
#include "resources/IRsLoad.h"

/// The built-in loader: every path is a built-in resource. Keeps no state.
class RsLoadResource : public IRsLoad {
public:
    using IRsLoad::Load;
    using IRsLoad::LoadAsync;

    engine::Routine Install() override;
    // Empty because Install leaves no loading behind that a second stage would have to finish.
    void AfterInit() override {}

    void UnloadAsset() override;
    void LoadScene(const std::string& aScenePath) override;
    void LoadSceneAsync(const std::string& aScenePath, std::function<void()> aOpenEnd, OperationCallback aStartLosdScene,
                        OperationCallback aStartOpenScen) override;
    void UnLoadScene(const std::string& aScenePath, bool isLoadRS) override;
    Operation UnLoadSceneAsync(const std::string& aScenePath, bool isLoadRS) override;

protected:
    // `typed` makes no difference here; the kind alone decides how the path is loaded.
    engine::Asset* LoadKind(const std::string& aPath, const AssetKind& kind, bool typed) override;
    void LoadAsyncKind(const std::string& aPath, const AssetKind& kind,
                       std::function<void(engine::Asset*)> onComplete) override;
};
