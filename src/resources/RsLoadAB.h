#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Ref.h"
#include "engine/platform/File.h"
#include "engine/platform/ThreadPool.h"
#include "resources/IRsLoad.h"

/// One bundle name's record: the loaded bundle and who waits for it.
struct ReBundle {
    using Callback = std::function<void(engine::AssetBundle*)>;

    std::string Path;
    engine::Ref<engine::AssetBundle> assetBundle;
    bool isEnd = false;
    std::vector<Callback> onComplete;

    /// The worker read of a running background load, which a synchronous load waits for
    /// instead of reading the file a second time.
    std::optional<engine::Task<std::optional<engine::Bytes>>> pending;
    /// Changes whenever a load ends or the record is reset, so late completions drop.
    int loadId = 0;

    /// Alive: holds a bundle that was not unloaded.
    bool IsAlive() const { return static_cast<bool>(assetBundle); }
    void Reset();
};

/// The bundle loader: assets listed in "ABPath.csv" come from their bundle in the bundle
/// folder, the rest from the built-in resources. Install reads the list and "first.ab";
/// `AfterInit` loads every other listed bundle in the background. Made with
/// std::make_shared (its routines keep it alive). Main thread only.
class RsLoadAB : public IRsLoad, public std::enable_shared_from_this<RsLoadAB> {
public:
    static constexpr const char* LOADING_AB_PATH = "Prefabs/UI/StarLoading/Canvas_Loading";
    static constexpr const char* LOADING_AB_NAME = "loading";
    static constexpr const char* ABPathFile = "ABPath.csv";

    const std::string firstABName = "first.ab";
    std::vector<std::string> bundleNameList;

    engine::Routine Install() override;
    void AfterInit() override;

    using IRsLoad::Load;
    using IRsLoad::LoadAsync;

    /// The bundle, loaded now from its file when it is not alive; a background load of
    /// it still running is finished here and its waiting callbacks get the result.
    engine::AssetBundle* LoadAB(const std::string& aABName);
    /// `onComplete` gets the bundle (or null): at once when it is alive, else when the
    /// running or a new background load ends.
    void LoadABAsync(const std::string& aABName, ReBundle::Callback onComplete);
    void UnloadAb(const std::string& aBundleName, bool unloadAllLoadedObjects);
    /// Maps the loading screen's template to its bundle while the list is not read yet.
    void CheckLoadingAB();

    void UnloadAsset() override;
    void LoadScene(const std::string& aScenePath) override;
    void LoadSceneAsync(const std::string& aScenePath, std::function<void()> aOpenEnd, OperationCallback aStartLosdScene,
                        OperationCallback aStartOpenScen) override;
    void UnLoadScene(const std::string& aScenePath, bool isLoadRS) override;
    Operation UnLoadSceneAsync(const std::string& aScenePath, bool isLoadRS) override;

    /// The asset's name inside its bundle: the text after the last "/", else after the
    /// last "\"; none without a separator or when the path ends with one.
    static std::optional<std::string> ResoucesName(const std::string& aPath);
    /// Reads "ABPath.csv": asset path to bundle name, and the bundle names other than
    /// `firstAB` once each in order of first appearance. Lines without a bundle name and
    /// paths listed again are skipped with a log line.
    static void ParseABPath(const std::string& text, std::unordered_map<std::string, std::string>& pathToAB,
                            std::vector<std::string>& bundleNames, const std::string& firstAB);

    // Read by the loader facade.
    bool IsInit() const { return _abInit; }
    bool IsLoadFirstEnd() const { return _isLoadFirstEnd; }
    bool IsLoadAllEnd() const { return _isLoadAllEnd; }
    const std::string& ABDircPath() const { return _abDircPath; }
    const std::string& ABDircAllPath() const { return _abDircAllPath; }
    const std::unordered_map<std::string, std::string>& PathToAB() const { return _pathToAB; }
    /// The record of a bundle name, or null.
    const ReBundle* FindRecord(const std::string& name) const;
    std::size_t RecoveryCount() const { return _recoveryReBundleList.size(); }

protected:
    engine::Asset* LoadKind(const std::string& aPath, const AssetKind& kind, bool typed) override;
    void LoadAsyncKind(const std::string& aPath, const AssetKind& kind,
                       std::function<void(engine::Asset*)> onComplete) override;

private:
    using RecordPtr = std::shared_ptr<ReBundle>;

    RecordPtr NewRecord(const std::string& name);
    /// Stores what the load gave, ends it and calls every waiting callback.
    void EndLoad(ReBundle& record, engine::AssetBundle* bundle);
    engine::AssetBundle* OpenBundle(const std::string& name, std::optional<engine::Bytes> bytes);
    void OnBackgroundBytes(const std::string& name, const engine::Bytes& bytes);
    const std::string* BundleOf(const std::string& path) const;

    bool _abInit = false;
    bool _isLoadFirstEnd = false;
    bool _isLoadAllEnd = false;
    std::string _abDircPath;
    std::string _abDircAllPath;
    std::unordered_map<std::string, std::string> _pathToAB;
    std::unordered_map<std::string, RecordPtr> _bundlePool;
    std::vector<RecordPtr> _recoveryReBundleList;
};
