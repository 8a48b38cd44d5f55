#include "engine/assets/Resources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Listed {
    std::string name, stem, path;
};

struct State {
    std::string root;
    std::map<std::string, Ref<Asset>> byFile;  // identity: one asset per file
    int unloadUnused = 0;
    // The files found for each path (and sole extension asked for) under `listedRoot`:
    // the built-in resources do not change while the game runs, and a template
    // instantiated in a battle frame would otherwise list its folders for every asset it
    // names.
    std::string listedRoot;
    std::string listedDefault;
    std::map<std::string, std::vector<std::string>, std::less<>> listed;
    // The files of a known kind in each folder listed, in name order: a start asks for
    // dozens of paths in one folder, and would otherwise read it whole for each.
    std::map<std::string, std::vector<Listed>> folders;
};

State& St() {
    static State s;
    return s;
}

// Listed with the plain directory calls: a start lists dozens of folders, and the
// library's directory walk builds and splits a path for every entry.
const std::vector<Listed>& FolderFiles(const fs::path& folder) {
    auto [it, added] = St().folders.try_emplace(folder.string());
    if (!added) return it->second;
    struct Close {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, Close> dir(::opendir(it->first.c_str()));
    if (!dir) return it->second;
    const std::string prefix = it->first.empty() || it->first.back() == '/' ? it->first : it->first + '/';
    while (const dirent* e = ::readdir(dir.get())) {
        std::string_view name = e->d_name;
        if (!AssetDecoder::IsKnownKind(name)) continue;
        std::string path = prefix + std::string(name);
        // A link counts by what it names, as a regular file or not.
        struct stat st {};
        const bool regular = e->d_type == DT_REG ||
                             ((e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode));
        if (!regular) continue;
        it->second.push_back({std::string(name), std::string(AssetPath::Stem(name)), std::move(path)});
    }
    std::sort(it->second.begin(), it->second.end(), [](const Listed& a, const Listed& b) { return a.path < b.path; });
    return it->second;
}

/// Files of a known kind whose name without extension is the path's last segment.
std::vector<std::string> Candidates(const std::string& path) {
    std::vector<std::string> out;
    const std::string_view stem = AssetPath::FileName(path);
    for (const Listed& file : FolderFiles((fs::path(Resources::root()) / path).parent_path()))
        if (file.stem == stem && file.name != stem) out.push_back(file.path);
    return out;
}

// The file of a path that only a file with `extension` can give, as a one-file list.
std::vector<std::string> SoleCandidate(const std::string& path, std::string_view extension) {
    std::string file = (fs::path(Resources::root()) / path).string();
    file += extension;
    if (!File::Exists(file)) return {};
    return {std::move(file)};
}

// The candidates of a normalised path, listed once per root and extension asked for.
const std::vector<std::string>& ListedCandidates(const std::string& path, std::string_view soleExtension) {
    State& st = St();
    // A default root follows the data folder, which may be set after the first load.
    const std::string& now = st.root.empty() ? Application::streamingAssetsPath() : st.root;
    if (st.listedRoot != st.root || (st.root.empty() && st.listedDefault != now)) {
        st.listed.clear();
        st.folders.clear();
        st.listedRoot = st.root;
        st.listedDefault = st.root.empty() ? now : std::string();
    }
    std::string key = path;
    if (!soleExtension.empty()) (key += '\0') += soleExtension;
    if (auto it = st.listed.find(key); it != st.listed.end()) return it->second;
    return st.listed.emplace(std::move(key), soleExtension.empty() ? Candidates(path) : SoleCandidate(path, soleExtension))
        .first->second;
}

Asset* LoadFile(const std::string& file) {
    auto& cache = St().byFile;
    if (auto it = cache.find(file); it != cache.end() && it->second) return it->second.get();
    std::unique_ptr<Asset> asset = AssetDecoder::DecodeAtFirstUse(file);
    if (!asset) {
        auto bytes = AssetFile::ReadAll(file);
        if (!bytes) return nullptr;
        asset = AssetDecoder::Decode(file, *bytes);
    }
    if (!asset) return nullptr;
    Asset* raw = AssetStore::Adopt(std::move(asset));
    cache[file] = raw;
    return raw;
}

}  // namespace

Asset* Resources::Load(std::string_view path) {
    return LoadMatching(path, [](Asset*) { return true; });
}

Asset* Resources::LoadMatching(std::string_view rawPath, const std::function<bool(Asset*)>& accept,
                               std::string_view soleExtension) {
    std::string path = AssetPath::Normalize(rawPath);
    AssetTestHooks::CountLoad(path);
    if (AssetTestHooks::IsFailing(path) || !AssetPath::IsSafeRelative(path)) return nullptr;
    for (Asset* a : AssetTestHooks::Find(path))
        if (accept(a)) return a;
    for (const std::string& file : ListedCandidates(path, soleExtension))
        if (Asset* a = LoadFile(file); a && accept(a)) return a;
    return nullptr;
}

void Resources::LoadAsync(std::string_view path, std::function<void(Asset*)> onComplete) {
    LoadAsyncMatching(path, [](Asset*) { return true; }, std::move(onComplete));
}

void Resources::LoadAsyncMatching(std::string_view path, std::function<bool(Asset*)> accept,
                                  std::function<void(Asset*)> onComplete, std::string_view soleExtension) {
    MainThreadQueue::Post([path = std::string(path), accept = std::move(accept), onComplete = std::move(onComplete),
                           soleExtension = std::string(soleExtension)] {
        Asset* a = LoadMatching(path, accept, soleExtension);
        if (onComplete) onComplete(a);
    });
}

void Resources::SetRoot(std::string folder) { St().root = std::move(folder); }

std::string Resources::root() {
    return St().root.empty() ? Application::streamingAssetsPath() + "/Resources" : St().root;
}

void Resources::UnloadUnusedAssets() { ++St().unloadUnused; }

int Resources::UnloadUnusedAssetsCount() { return St().unloadUnused; }

void Resources::Reset() { St() = State{}; }

}  // namespace engine
