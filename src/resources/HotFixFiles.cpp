/*
 * Holds the checks and file operations that the update steps share. Names are tested as plain text
 * before a path is built from them, downloads are compared with their listed digest, and saving
 * goes through an atomic write. FoldersOf turns a list into the folders that MayWrite later
 * accepts, and both leave the player's own files out.
 */
#include "resources/HotFixFiles.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Path.h"
#include "framework/FirstLoadHelp.h"
#include "framework/Log.h"

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The lengths are compared first because this form of std::equal reads as many characters from
    // `b` as `a` has. The characters are taken as unsigned because std::tolower is undefined for
    // negative values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The player's own data lives here; a downloaded list must never replace it.
bool IsPlayerData(const std::string& relativePath) {
    for (const char* own : {"LocalData", "CloudData", "StoredSettings.json"}) {
        const std::string_view o(own);
        // Matches the entry itself or something below it: "LocalData" and "LocalData/x" match,
        // "LocalData2/x" does not. The size test comes before the index, so no character past the
        // name is compared.
        if (relativePath.starts_with(o) && (relativePath.size() == o.size() || relativePath[o.size()] == '/'))
            return true;
    }
    return false;
}

}  // namespace

bool HotFixFiles::Accept(const std::string& relativePath) {
    if (engine::Path::IsSafeRelative(relativePath)) return true;
    Log::Error([&] { return "Remote update: unsafe file name skipped: " + relativePath; }, LogColor::green);
    return false;
}

// Logs nothing, unlike Accept. With no folders every name is refused. The folder must end at a
// "/": for "Config", "Config/x.json" passes and "Configs/x.json" does not.
bool HotFixFiles::MayWrite(const std::vector<std::string>& folders, const std::string& relativePath) {
    if (!engine::Path::IsSafeRelative(relativePath) || IsPlayerData(relativePath)) return false;
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
        return relativePath == folder || (relativePath.starts_with(folder) && relativePath.size() > folder.size() &&
                                          relativePath[folder.size()] == '/');
    });
}

std::vector<std::string> HotFixFiles::FoldersOf(const std::vector<std::string>& names) {
    std::vector<std::string> folders;
    for (const std::string& name : names) {
        if (!engine::Path::IsSafeRelative(name) || IsPlayerData(name)) continue;
        // A name without "/" makes find return npos, so substr keeps it whole. "Config/x",
        // "Config/y" and "root.txt" give "Config" and "root.txt", in order of first appearance.
        std::string folder = name.substr(0, name.find('/'));
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    }
    return folders;
}

bool HotFixFiles::Md5Matches(const engine::Bytes& bytes, const std::string& md5) {
    // An empty digest matches nothing, so a row without one can't pass the check.
    return !md5.empty() && SameIgnoringCase(engine::Crypto::Md5Hex(bytes), md5);
}

bool HotFixFiles::Save(const std::string& relativePath, const engine::Bytes& bytes) {
    std::string error;
    // A view on the caller's bytes without a copy, valid for the length of this call.
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (engine::WriteFileAtomically(FirstLoadHelp::GetPersistentDataPath(relativePath), data, &error)) return true;
    Log::Error([&] { return "Remote update: cannot save " + relativePath + ": " + error; }, LogColor::green);
    return false;
}

std::string HotFixFiles::JoinAddress(const std::string& base, const std::string& path) {
    std::size_t end = base.size();
    while (end > 0 && base[end - 1] == '/') --end;
    const std::size_t start = std::min(path.find_first_not_of('/'), path.size());
    return base.substr(0, end) + "/" + path.substr(start);
}

// The paths are resolved before the job is queued, and the job owns the finished list, so nothing
// of the caller's is touched on the worker. Names are not checked here; that is left to the
// caller.
engine::Task<void> HotFixFiles::DeleteOnWorker(std::vector<std::string> relativePaths) {
    std::vector<std::string> files;
    for (const std::string& p : relativePaths) files.push_back(FirstLoadHelp::GetPersistentDataPath(p));
    return engine::ThreadPool::Run([files = std::move(files)] {
        for (const std::string& f : files) FirstLoadHelp::DeleteFile(f);
    });
}

// Both handlers share ownership of `out`, so the result stays valid for as long as either of them
// exists. On failure only `error` is filled and `ok` keeps the value it had.
engine::Routine HotFixFiles::Fetch(std::string address, std::shared_ptr<Fetched> out) {
    // Named, not temporaries: g++ 12 destroys temporaries of a co_await operand twice.
    FirstLoadHelp::WebHandler success = [out](const FirstLoadHelp::Request& r) {
        out->ok = true;
        out->bytes = r->data();
        out->text = r->text();
    };
    FirstLoadHelp::WebHandler error = [out](const FirstLoadHelp::Request& r) { out->error = r->error(); };
    co_await FirstLoadHelp::ILoadWebAsset(address, success, error);
}
