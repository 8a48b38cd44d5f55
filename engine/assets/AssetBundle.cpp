/*
 * Opens bundles from memory or files and decodes their entries into assets on demand. The load
 * functions end in Open, which parses the bytes, gives ownership to AssetStore and records the
 * name in one shared registry; lookups go through LoadMatching to EntryAsset, which keeps what it
 * decoded. File reads run on the thread pool, but the registry, the store and the callbacks are
 * touched only from main-thread code. Unload undoes Open, and Reset moves to a new generation so
 * that work queued earlier is dropped.
 */
#include "engine/assets/AssetBundle.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/core/Console.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ThreadPool.h"

namespace engine {
namespace {

// A byName entry may outlive its bundle: its Ref then reads null, and the name counts as free.
// loadingFiles holds FileKey values for reads still under way.
struct Registry {
    std::map<std::string, Ref<AssetBundle>> byName;
    std::set<std::string> loadingFiles;
    int generation = 0;  // completions of an older generation are dropped
};

Registry& Reg() {
    static Registry r;
    return r;
}

// Gives different spellings of one path the same key, so "a/./b" and "a/b" count as one file. The
// work is purely lexical, so symbolic links are not followed; if the absolute path cannot be had,
// the path as given is normalized.
std::string FileKey(const std::string& path) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : abs).lexically_normal().string();
}

// The entry "UI/Panel.json" answers to "UI/Panel.json", "UI/Panel" and "Panel", but not to
// "Panel.json". Case matters.
bool NameMatches(const std::string& entry, std::string_view name) {
    return entry == name || AssetPath::WithoutExtension(entry) == name || AssetPath::Stem(entry) == name;
}

}  // namespace

// loaded_ takes its size from the member index_, not from the moved-from parameter, so index_ must
// stay declared before loaded_.
AssetBundle::AssetBundle(std::vector<std::uint8_t> bytes, BundleArchive::Index index)
    : bytes_(std::move(bytes)), index_(std::move(index)), loaded_(index_.entries.size()) {
    SetName(index_.name);
}

AssetBundle* AssetBundle::Open(std::vector<std::uint8_t> bytes, const std::string& source) {
    BundleArchive::Index index;
    std::string error;
    if (!BundleArchive::Read(bytes, index, error)) {
        Console::LogError("AssetBundle " + source + " could not be loaded: " + error);
        return nullptr;
    }
    auto& byName = Reg().byName;
    // A name is taken only while its Ref is live; an entry left by a destroyed bundle is
    // overwritten below.
    if (auto it = byName.find(index.name); it != byName.end() && it->second) {
        Console::LogError("AssetBundle " + source + " could not be loaded: a bundle named \"" + index.name +
                          "\" is already loaded");
        return nullptr;
    }
    // Copied out because index is moved into the bundle on the next line.
    std::string name = index.name;
    auto* bundle = AssetStore::Adopt(std::make_unique<AssetBundle>(std::move(bytes), std::move(index)));
    byName[name] = bundle;
    return bundle;
}

AssetBundle* AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) { return Open(std::move(bytes), "from memory"); }

AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
    AssetTestHooks::CountLoad(path);
    if (Reg().loadingFiles.count(FileKey(path))) {
        Console::LogError("AssetBundle " + path + " could not be loaded: it is still loading");
        return nullptr;
    }
    // A path marked as failing takes the same route as an unreadable file.
    auto bytes = AssetTestHooks::IsFailing(path) ? std::nullopt : AssetFile::ReadAll(path);
    if (!bytes) {
        Console::LogError("AssetBundle " + path + " could not be loaded: the file cannot be read");
        return nullptr;
    }
    return Open(std::move(*bytes), path);
}

// The callback never runs inside this call: even the refusal of a file already loading is posted
// to the main-thread queue.
void AssetBundle::LoadFromFileAsync(const std::string& path, std::function<void(AssetBundle*)> onComplete) {
    AssetTestHooks::CountLoad(path);
    auto finish = [onComplete = std::move(onComplete)](AssetBundle* b) {
        if (onComplete) onComplete(b);
    };
    std::string key = FileKey(path);
    if (Reg().loadingFiles.count(key)) {
        Console::LogError("AssetBundle " + path + " could not be loaded: it is still loading");
        MainThreadQueue::Post([finish] { finish(nullptr); });
        return;
    }
    Reg().loadingFiles.insert(key);
    // The hook and the generation are read here on the main thread; the worker gets copies and
    // never touches the registry.
    bool failing = AssetTestHooks::IsFailing(path);
    int generation = Reg().generation;
    ThreadPool::Submit([path, key, failing, generation, finish] {
        auto bytes = failing ? std::nullopt : AssetFile::ReadAll(path);
        MainThreadQueue::Post([path, key, generation, finish, bytes = std::move(bytes)]() mutable {
            // After a Reset this completion belongs to the past, so it ends without calling back
            // or touching the new registry's keys.
            if (generation != Reg().generation) return;
            // Released before finish runs, so the callback may load the same file again, also
            // after a failure.
            Reg().loadingFiles.erase(key);
            if (!bytes) {
                Console::LogError("AssetBundle " + path + " could not be loaded: the file cannot be read");
                finish(nullptr);
                return;
            }
            finish(Open(std::move(*bytes), path));
        });
    });
}

// Decodes an entry at first use and answers the kept object afterwards. A failed decode is not
// remembered, so the next lookup tries again; an asset destroyed in the meantime reads null here
// and is decoded anew.
Asset* AssetBundle::EntryAsset(std::size_t i) {
    if (loaded_[i]) return loaded_[i].get();
    const auto& e = index_.entries[i];
    // subspan does no range check, so offset and length must lie within bytes_.
    auto asset = AssetDecoder::Decode(e.path, std::span<const std::uint8_t>(bytes_).subspan(e.offset, e.length));
    if (!asset) return nullptr;
    Asset* raw = AssetStore::Adopt(std::move(asset));
    loaded_[i] = raw;
    return raw;
}

Asset* AssetBundle::LoadAsset(std::string_view name) {
    return LoadMatching(name, [](Asset*) { return true; });
}

// Walks on past entries that match by name but fail to decode or are refused by accept. Asking for
// a text asset "Panel" when "Panel.json" comes before "Panel.txt" decodes and keeps the template,
// then returns the text.
Asset* AssetBundle::LoadMatching(std::string_view rawName, const std::function<bool(Asset*)>& accept) {
    if (!IsAlive()) {
        Console::LogError("AssetBundle.LoadAsset: the bundle was unloaded");
        return nullptr;
    }
    std::string name = AssetPath::Normalize(rawName);
    for (std::size_t i = 0; i < index_.entries.size(); ++i) {
        if (!NameMatches(index_.entries[i].path, name)) continue;
        if (Asset* a = EntryAsset(i); a && accept(a)) return a;
    }
    return nullptr;
}

void AssetBundle::LoadAssetAsync(std::string_view name, std::function<void(Asset*)> onComplete) {
    LoadAsyncMatching(name, [](Asset*) { return true; }, std::move(onComplete));
}

void AssetBundle::LoadAsyncMatching(std::string_view name, std::function<bool(Asset*)> accept,
                                    std::function<void(Asset*)> onComplete) {
    // The Ref lets the posted call notice a bundle destroyed before it runs; the callback then
    // gets null. The name is copied because the caller's view may be gone by then.
    Ref<AssetBundle> self(this);
    int generation = Reg().generation;
    MainThreadQueue::Post([self, generation, name = std::string(name), accept = std::move(accept),
                           onComplete = std::move(onComplete)] {
        if (generation != Reg().generation) return;
        Asset* a = self ? self->LoadMatching(name, accept) : nullptr;
        if (onComplete) onComplete(a);
    });
}

bool AssetBundle::Contains(std::string_view rawName) const {
    std::string name = AssetPath::Normalize(rawName);
    for (const auto& e : index_.entries)
        if (NameMatches(e.path, name)) return true;
    return false;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const auto& e : index_.entries) out.push_back(e.path);
    return out;
}

// The assets are destroyed first, while loaded_ still refers to them. A second call does nothing.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!IsAlive()) return;
    if (unloadAllLoadedObjects)
        for (auto& a : loaded_)
            if (a) AssetStore::Destroy(a.get());
    loaded_.clear();
    // The bundle object itself stays in memory until the store frees its dead assets, so the
    // file's bytes are released right away.
    bytes_.clear();
    bytes_.shrink_to_fit();
    Reg().byName.erase(name());
    AssetStore::Destroy(this);
}

// Listed in name order, without entries whose bundle is gone.
std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> out;
    for (auto& [name, b] : Reg().byName)
        if (b) out.push_back(b.get());
    return out;
}

// The generation is carried over and raised, since a fresh Registry would start at 0 again and
// could match completions queued before. The bundles themselves stay with AssetStore.
void AssetBundle::Reset() {
    int generation = Reg().generation + 1;
    Reg() = Registry{};
    Reg().generation = generation;
}

}  // namespace engine
