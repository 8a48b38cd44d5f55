#include "resources/RsLoadAB.h"

#include <algorithm>

#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/platform/Path.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "resources/AssetPathManager.h"
#include "resources/DocumentAccessor.h"
#include "resources/ListText.h"

namespace {

using engine::AssetBundle;
using engine::Bytes;
using ReadTask = engine::Task<std::optional<Bytes>>;

/// A bundle of that name that is loaded already (left by an earlier loader, say).
AssetBundle* LoadedNamed(const std::string& name) {
    for (AssetBundle* b : AssetBundle::GetAllLoadedAssetBundles())
        if (b->name() == name) return b;
    return nullptr;
}

std::string SceneName(const std::string& path) { return std::string(engine::AssetPath::FileName(path)); }

}  // namespace

void ReBundle::Reset() {
    Path.clear();
    assetBundle = engine::Ref<AssetBundle>();
    isEnd = false;
    onComplete.clear();
    pending.reset();
    ++loadId;
}

std::optional<std::string> RsLoadAB::ResoucesName(const std::string& aPath) {
    std::size_t at = aPath.rfind('/');
    if (at == std::string::npos) at = aPath.rfind('\\');
    if (at == std::string::npos || at + 1 == aPath.size()) return std::nullopt;
    return aPath.substr(at + 1);
}

void RsLoadAB::ParseABPath(const std::string& text, std::unordered_map<std::string, std::string>& pathToAB,
                           std::vector<std::string>& bundleNames, const std::string& firstAB) {
    std::size_t number = 0;
    for (std::size_t start = 0; start <= text.size(); ++number) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        if (number == 0 || line.empty()) continue;
        auto fields = ListText::SplitComma(line);
        std::string path(ListText::Trim(fields[0]));
        std::string bundle(fields.size() > 1 ? ListText::Trim(fields[1]) : std::string_view());
        auto skip = [&](const std::string& why) {
            Log::Warning("ABPath.csv: line " + std::to_string(number + 1) + " skipped, " + why, LogColor::green);
        };
        if (path.empty() || bundle.empty()) {
            skip("it names no asset path and bundle");
        } else if (!engine::Path::IsSafeRelative(bundle)) {
            // The name is joined to the bundle folder: it must stay inside it.
            skip("unsafe bundle name " + bundle);
        } else if (!pathToAB.emplace(path, bundle).second) {
            skip(path + " is listed already");
        } else if (bundle != firstAB && std::find(bundleNames.begin(), bundleNames.end(), bundle) == bundleNames.end()) {
            bundleNames.push_back(bundle);
        }
    }
}

engine::Routine RsLoadAB::Install() {
    auto self = shared_from_this();
    auto& config = NuvoFramework::FrameworkConfig::Instance();
    auto& paths = AssetPathManager::Instance();
    _abDircPath = config.ABFolderName + "/";
    _abDircAllPath = config.UsePersistantPath ? paths.GetPersistentDataPath(_abDircPath)
                                              : paths.GetStreamAssetDataPath(_abDircPath, false);
    _abInit = false;
    _isLoadFirstEnd = false;
    _isLoadAllEnd = false;
    _pathToAB.clear();
    bundleNameList.clear();

    // Named, not temporaries of the co_await expressions (g++ 12 destroys those twice).
    std::function<void(const std::string&)> onList = [this](const std::string& text) {
        ParseABPath(text, _pathToAB, bundleNameList, firstABName);
    };
    std::function<void(const Bytes&)> onFirst = [this](const Bytes& bytes) {
        RecordPtr record = NewRecord(firstABName);
        AssetBundle* bundle = OpenBundle(firstABName, bytes);
        EndLoad(*record, bundle);
        if (!bundle) Log::Error(firstABName + "加载错误", LogColor::green);
    };
    co_await DocumentAccessor::ILoadStreamAsstes(_abDircPath + ABPathFile, std::move(onList), nullptr);
    co_await DocumentAccessor::ILoadStreamAsstes(_abDircPath + firstABName, std::move(onFirst), nullptr);
    _abInit = true;
    _isLoadFirstEnd = true;
}

void RsLoadAB::AfterInit() {
    std::weak_ptr<RsLoadAB> weak = weak_from_this();
    auto oneSuccess = [weak](const std::string& name, const std::optional<Bytes>& bytes) {
        if (auto self = weak.lock(); self && bytes) self->OnBackgroundBytes(name, *bytes);
    };
    auto oneError = [](const std::string& name, const std::optional<Bytes>&) {
        Log::Error("加载错误:" + name, LogColor::green);
    };
    auto allDone = [weak] {
        if (auto self = weak.lock()) self->_isLoadAllEnd = true;
    };
    std::string folder = _abDircPath;
    GameDriver::Instance()->StartRoutine(DocumentAccessor::ILoadListStreamAsstes(
        bundleNameList, oneSuccess, oneError, allDone, [folder](const std::string& name) { return folder + name; }));
}

void RsLoadAB::OnBackgroundBytes(const std::string& name, const Bytes& bytes) {
    if (_bundlePool.count(name)) return;  // requested meanwhile and loaded on request
    RecordPtr record = NewRecord(name);
    AssetBundle* bundle = OpenBundle(name, bytes);
    EndLoad(*record, bundle);
    if (!bundle) Log::Error("加载错误:" + name, LogColor::green);
}

RsLoadAB::RecordPtr RsLoadAB::NewRecord(const std::string& name) {
    RecordPtr record;
    if (!_recoveryReBundleList.empty()) {
        record = std::move(_recoveryReBundleList.back());
        _recoveryReBundleList.pop_back();
    } else {
        record = std::make_shared<ReBundle>();
    }
    record->Path = name;
    record->isEnd = false;
    _bundlePool[name] = record;
    return record;
}

AssetBundle* RsLoadAB::OpenBundle(const std::string& name, std::optional<Bytes> bytes) {
    if (AssetBundle* loaded = LoadedNamed(name)) return loaded;
    return bytes ? AssetBundle::LoadFromMemory(std::move(*bytes)) : nullptr;
}

void RsLoadAB::EndLoad(ReBundle& record, AssetBundle* bundle) {
    record.assetBundle = bundle;
    record.isEnd = true;
    record.pending.reset();
    ++record.loadId;
    auto waiting = std::move(record.onComplete);
    record.onComplete.clear();
    engine::Ref<AssetBundle> result(bundle);
    for (auto& callback : waiting)
        if (callback) callback(result.get());
}

AssetBundle* RsLoadAB::LoadAB(const std::string& aABName) {
    RecordPtr record;
    if (auto it = _bundlePool.find(aABName); it != _bundlePool.end()) record = it->second;
    if (record && record->IsAlive()) return record->assetBundle.get();
    if (!record) record = NewRecord(aABName);

    AssetBundle* bundle = nullptr;
    if (record->pending) {
        // One load per file: finish the running one rather than start a second.
        ReadTask task = *record->pending;
        if (engine::ThreadPool::mode() == engine::ThreadPool::Mode::Manual) engine::ThreadPool::DrainPool();
        task.Wait();
        bundle = OpenBundle(aABName, task.IsFaulted() ? std::nullopt : task.Result());
    } else {
        record->isEnd = false;
        bundle = LoadedNamed(aABName);
        if (!bundle) bundle = AssetBundle::LoadFromFile(_abDircAllPath + aABName);
    }
    EndLoad(*record, bundle);
    if (!bundle) Log::Error(_abDircPath + aABName + "加载错误", LogColor::green);
    return record->assetBundle.get();
}

void RsLoadAB::LoadABAsync(const std::string& aABName, ReBundle::Callback onComplete) {
    RecordPtr record;
    if (auto it = _bundlePool.find(aABName); it != _bundlePool.end()) {
        record = it->second;
        if (record->isEnd && record->IsAlive()) {
            if (onComplete) onComplete(record->assetBundle.get());
            return;
        }
        record->onComplete.push_back(std::move(onComplete));
        if (!record->isEnd) return;  // the running load calls back
    } else {
        record = NewRecord(aABName);
        record->onComplete.push_back(std::move(onComplete));
    }
    record->isEnd = false;

    const std::string path = _abDircAllPath + aABName;
    engine::AssetTestHooks::CountLoad(path);
    const bool failing = engine::AssetTestHooks::IsFailing(path);
    ReadTask task = engine::ThreadPool::Run(
        [path, failing]() -> std::optional<Bytes> { return failing ? std::nullopt : engine::AssetFile::ReadAll(path); });
    record->pending = task;
    auto await = [](std::weak_ptr<RsLoadAB> weak, RecordPtr record, int loadId, ReadTask task) -> engine::Routine {
        co_await task;
        auto self = weak.lock();
        if (!self || record->loadId != loadId) co_return;  // ended by a synchronous load, or reset
        self->EndLoad(*record, self->OpenBundle(record->Path, task.Result()));
    };
    GameDriver::Instance()->StartRoutine(await(weak_from_this(), record, record->loadId, task));
}

void RsLoadAB::UnloadAb(const std::string& aBundleName, bool unloadAllLoadedObjects) {
    auto it = _bundlePool.find(aBundleName);
    if (it == _bundlePool.end()) return;
    RecordPtr record = it->second;
    if (record->IsAlive()) record->assetBundle->Unload(unloadAllLoadedObjects);
    _bundlePool.erase(it);
    record->Reset();
    _recoveryReBundleList.push_back(std::move(record));
}

void RsLoadAB::CheckLoadingAB() {
    if (!_abInit && !_pathToAB.count(LOADING_AB_PATH)) _pathToAB[LOADING_AB_PATH] = LOADING_AB_NAME;
}

const ReBundle* RsLoadAB::FindRecord(const std::string& name) const {
    auto it = _bundlePool.find(name);
    return it == _bundlePool.end() ? nullptr : it->second.get();
}

const std::string* RsLoadAB::BundleOf(const std::string& path) const {
    auto it = _pathToAB.find(path);
    return it == _pathToAB.end() ? nullptr : &it->second;
}

engine::Asset* RsLoadAB::LoadKind(const std::string& aPath, const AssetKind& kind, bool typed) {
    const std::string path = engine::AssetPath::Normalize(aPath);
    if (typed) CheckLoadingAB();
    const std::string* listed = BundleOf(path);
    if (!listed) return kind.builtIn(path);
    AssetBundle* bundle = LoadAB(std::string(*listed));
    auto name = ResoucesName(path);
    if (!bundle || !name) return nullptr;
    return kind.fromBundle(*bundle, *name);
}

void RsLoadAB::LoadAsyncKind(const std::string& aPath, const AssetKind& kind,
                             std::function<void(engine::Asset*)> onComplete) {
    const std::string path = engine::AssetPath::Normalize(aPath);
    auto done = [onComplete = std::move(onComplete)](engine::Asset* a) {
        if (onComplete) onComplete(a);
    };
    const std::string* listed = BundleOf(path);
    if (!listed) {
        kind.builtInAsync(path, done);
        return;
    }
    const std::string bundleName = *listed;
    LoadABAsync(bundleName, [kind, path, bundleName, done](AssetBundle* bundle) {
        auto name = ResoucesName(path);
        if (!bundle) Log::Error(bundleName + " is Null!", LogColor::green);
        if (!bundle || !name) {
            done(nullptr);
            return;
        }
        kind.fromBundleAsync(*bundle, *name, done);
    });
}

void RsLoadAB::UnloadAsset() {
    for (auto& [name, record] : _bundlePool)
        if (record->IsAlive()) record->assetBundle->Unload(false);
}

void RsLoadAB::LoadScene(const std::string& aScenePath) {
    const std::string path = engine::AssetPath::Normalize(aScenePath);
    if (path.empty()) return;
    if (const std::string* listed = BundleOf(path)) LoadAB(std::string(*listed));
    engine::SceneManager::LoadScene(SceneName(path));
}

void RsLoadAB::LoadSceneAsync(const std::string& aScenePath, std::function<void()> aOpenEnd,
                              OperationCallback aStartLosdScene, OperationCallback aStartOpenScen) {
    const std::string path = engine::AssetPath::Normalize(aScenePath);
    if (path.empty()) return;
    auto openScene = [name = SceneName(path), aOpenEnd, aStartOpenScen] {
        Operation op = engine::SceneManager::LoadSceneAsync(name);
        if (!op) return;
        op->activateWhenLoaded = true;
        op->completed.Add([aOpenEnd](engine::AsyncOperation*) {
            if (aOpenEnd) aOpenEnd();
        });
        if (aStartOpenScen) aStartOpenScen(op);
    };
    if (const std::string* listed = BundleOf(path)) {
        if (aStartLosdScene) aStartLosdScene(nullptr);
        LoadABAsync(std::string(*listed), [openScene](AssetBundle*) { openScene(); });
        return;
    }
    auto request = std::make_shared<engine::AsyncOperation>();
    if (aStartLosdScene) aStartLosdScene(request);
    engine::Resources::LoadAsync(path, [request, openScene](engine::Asset*) {
        request->Complete();
        openScene();
    });
}

void RsLoadAB::UnLoadScene(const std::string& aScenePath, bool isLoadRS) {
    const std::string path = engine::AssetPath::Normalize(aScenePath);
    if (path.empty()) return;
    // The engine unloads in this frame's scene-switch phase; there is no slower form.
    engine::SceneManager::UnloadSceneAsync(SceneName(path));
    if (const std::string* listed = BundleOf(path); listed && isLoadRS) UnloadAb(std::string(*listed), false);
}

IRsLoad::Operation RsLoadAB::UnLoadSceneAsync(const std::string& aScenePath, bool isLoadRS) {
    const std::string path = engine::AssetPath::Normalize(aScenePath);
    if (path.empty()) return nullptr;
    const std::string* listed = BundleOf(path);
    std::string bundleName = listed && isLoadRS ? *listed : std::string();
    Operation op = engine::SceneManager::UnloadSceneAsync(SceneName(path));
    if (!op) {
        if (!bundleName.empty()) UnloadAb(bundleName, false);
        return nullptr;
    }
    if (!bundleName.empty())
        op->completed.Add([weak = weak_from_this(), bundleName](engine::AsyncOperation*) {
            if (auto self = weak.lock()) self->UnloadAb(bundleName, false);
        });
    return op;
}
