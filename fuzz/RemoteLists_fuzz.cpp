// The remote data-file list and the remote bundle lists, read as the start-up's update
// downloads them: the lists come from a remote folder (file:// in place of the server),
// are compared with the persistent copies and the files they name are fetched, deleted or
// refused. Whatever a list names, nothing lands outside the persistent folder or in the
// save records, and a list that was not taken leaves the persistent one as it was.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Routine.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/ThreadPool.h"
#include "engine/platform/WebRequest.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "fuzz/FuzzGame.h"
#include "resources/HotFixAB.h"
#include "resources/HotFixOther.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Base() {
    static const fs::path base = fuzz::RunFolder();
    return base;
}
const fs::path& Remote() {
    static const fs::path remote = Base() / "remote";
    return remote;
}
const fs::path& Persistent() {
    static const fs::path persistent = engine::Application::persistentDataPath();
    return persistent;
}

/// The data-file list and the bundle folder's version and path lists, as the update
/// steps name them.
const std::vector<std::string>& Lists() {
    static const std::vector<std::string> lists = [] {
        const std::string folder = NuvoFramework::FrameworkConfig().ABFolderName;
        return std::vector<std::string>{HotFixOther::ListName, folder + "/ABVersion.csv", folder + "/ABPath.csv"};
    }();
    return lists;
}

constexpr const char* Record = "record";

bool Write(const fs::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && whole;
}

void Put(const fs::path& path, const std::string& text) {
    // The folder is there but when a step took it away.
    if (Write(path, text)) return;
    fs::create_directories(path.parent_path());
    if (!Write(path, text)) fuzz::Fail("the harness cannot write its folders");
}

/// The file's bytes as they are (the game saves a list as fetched, byte-order mark and
/// all), nothing for a missing file or a folder. Read into one buffer kept for the run,
/// as the checks read after every step: the view holds until the next call. A regular
/// file reads whole in one call, short only at its end, so a read that leaves room got
/// the whole file.
std::optional<std::string_view> Peek(const fs::path& path) {
    static std::string buffer(1 << 16, '\0');
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::size_t got = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        got += static_cast<std::size_t>(n);
        if (got < buffer.size()) break;
        buffer.resize(2 * buffer.size());
    }
    ::close(fd);
    return std::string_view(buffer.data(), got);
}

/// Calls `visit` with each name in `folder` but "." and "..". Read straight from the
/// kernel into a buffer on the stack: a directory stream allocates 32 KB each time.
template <class Visit>
void ForEachEntry(const fs::path& folder, Visit&& visit) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fuzz::Fail("the harness cannot list its folders");
    alignas(dirent64) char buffer[4096];
    for (long got; (got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0;) {
        for (long at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") visit(name);
            at += entry->d_reclen;
        }
    }
    ::close(fd);
}

/// The packaged copy of `list`, read once: it never changes during a run.
const std::optional<std::string>& Packaged(const std::string& list) {
    static std::map<std::string, std::optional<std::string>> texts;
    auto it = texts.find(list);
    if (it == texts.end()) {
        const auto text = Peek(fs::path(engine::Application::streamingAssetsPath()) / list);
        it = texts.emplace(list, text ? std::optional<std::string>(*text) : std::nullopt).first;
    }
    return it->second;
}

/// The persistent folder as after a first-run copy (the packaged lists) and a save record
/// the lists must leave alone; the remote folder serves one file under each list's name.
void Prepare() {
    for (const std::string& list : Lists())
        if (const auto& packaged = Packaged(list)) Put(Persistent() / list, *packaged);
    Put(Persistent() / "LocalData" / "Account.bin", Record);
    Put(Remote() / Lists().front(), "");
    for (std::size_t i = 1; i < Lists().size(); ++i) {
        fs::create_directories((Remote() / Lists()[i]).parent_path());
        fs::create_hard_link(Remote() / Lists().front(), Remote() / Lists()[i]);
    }
}

void Configure() {
    auto config = std::make_shared<NuvoFramework::FrameworkConfig>();
    config->UsePersistantPath = true;
    config->UseRemotePersistantPath = true;
    config->RemoteUrlConfig = "file://" + Remote().string();
    NuvoFramework::FrameworkConfig::SetInstance(config);
}

/// One update step's remote update, run on the frame loop as the start-up runs it. The
/// pool's jobs run here between frames, where an unpaced loop would wait for them.
void Update(IHotFix& step) {
    auto handle = GameDriver::Instance()->StartRoutine(step.HotFixExecute());
    for (int frame = 0; frame < 600 && engine::Routines::IsRunning(handle); ++frame) {
        engine::ThreadPool::DrainPool();
        engine::Loop::Step(1.0 / 30);
    }
    if (engine::Routines::IsRunning(handle)) fuzz::Fail("a remote update never ended");
    engine::ThreadPool::DrainPool();
}

/// A persistent folder as a step starts with it: the files and folders it holds.
struct Folder {
    fs::path path;
    std::set<std::string, std::less<>> files, folders;
};

/// The persistent folders a step starts with, by their path relative to the persistent
/// folder ("" for itself): the lists' and the save records'.
const std::map<std::string, Folder>& Layout() {
    static const std::map<std::string, Folder> layout = [] {
        std::map<std::string, Folder> folders;
        auto add = [&](const fs::path& file) {
            folders[""].path = Persistent();
            folders[file.parent_path().generic_string()].files.insert(file.filename().string());
            for (fs::path p = file.parent_path(); !p.empty(); p = p.parent_path()) {
                folders[p.generic_string()].path = Persistent() / p;
                folders[p.parent_path().generic_string()].folders.insert(p.filename().string());
            }
        };
        for (const std::string& list : Lists()) add(list);
        add("LocalData/Account.bin");
        return folders;
    }();
    return layout;
}

/// Removes whatever lies in the persistent folder at `relative` that a step does not
/// start with; anything among the save records fails the run.
void Prune(const std::string& relative) {
    const Folder& folder = Layout().at(relative);
    std::vector<std::string> added;
    ForEachEntry(folder.path, [&](std::string_view name) {
        if (folder.folders.contains(name))
            Prune(relative.empty() ? std::string(name) : relative + "/" + std::string(name));
        else if (!folder.files.contains(name))
            added.emplace_back(name);
    });
    if (!added.empty() && relative == "LocalData") fuzz::Fail("a list wrote among the save records");
    for (const std::string& name : added) fs::remove_all(folder.path / name);
}

/// After a step whose lists were served as `text`: each persistent list stayed as it was
/// or became the fetched one whole, the save record is untouched and the remote folder
/// too. Then the persistent folder is put back as the next step expects it: only what
/// the step changed is undone.
void CheckAndRestore(const std::string& text) {
    static const std::vector<fs::path> lists = [] {
        std::vector<fs::path> paths;
        for (const std::string& list : Lists()) paths.push_back(Persistent() / list);
        return paths;
    }();
    static const fs::path record = Persistent() / "LocalData" / "Account.bin";
    static const fs::path served = Remote() / Lists().front();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const std::optional<std::string_view> after = Peek(lists[i]);
        const std::optional<std::string>& before = Packaged(Lists()[i]);
        const std::string_view was = before ? std::string_view(*before) : std::string_view();
        if (after.value_or("") != was && after.value_or("") != text)
            fuzz::Fail("a list was replaced by something it did not fetch");
        if (after.has_value() == before.has_value() && after.value_or("") == was) continue;
        // Nothing read: the list is gone, or a folder stands in its place.
        if (!after) fs::remove_all(lists[i]);
        if (before) Put(lists[i], *before);
    }
    if (Peek(record) != std::string_view(Record)) fuzz::Fail("a list changed a save record");
    // Every write the game makes replaces a file whole, and a delete drops a name: either
    // in the remote folder leaves the lists' file with fewer names.
    struct stat st {};
    if (::stat(served.c_str(), &st) != 0 || st.st_nlink != Lists().size())
        fuzz::Fail("a list wrote into the remote folder");
    Prune("");
}

void CheckNothingEscaped() {
    ForEachEntry(Base(), [](std::string_view name) {
        if (name != "persistent" && name != "remote" && name != "cache") fuzz::Fail("a list wrote beside the persistent folder");
    });
}

}  // namespace

// Threads would cost more than the lists' work: every request is a file:// read, and
// every pool job a short file read or delete, so both run on this thread.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartGame();
    engine::WebRequest::SetInlineTransfers(true);
    engine::ThreadPool::SetMode(engine::ThreadPool::Mode::Manual);
    Prepare();
    return 0;
}

// Each step runs with all three lists present, as on a device.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Configure();
    const std::string text = fuzz::Text(data, size);
    if (!Write(Remote() / Lists().front(), text)) fuzz::Fail("the harness cannot serve the lists");
    HotFixOther files;
    Update(files);
    CheckAndRestore(text);
    HotFixAB bundles;
    Update(bundles);
    CheckAndRestore(text);
    CheckNothingEscaped();
    fuzz::ResetGame();
    return 0;
}
