/*
 * Reads and writes whole files through POSIX calls and standard streams, and splits text into
 * lines. A safe replacement runs in a fixed order: write a temporary file, sync it, rename it over
 * the target, then sync the folder. Those steps can also be called singly, so that a batch of
 * files can share one folder sync. Failures come back as nullopt or false, and the replacement
 * steps add a text built from errno. A single process-wide fault slot lets a test make one write
 * or rename step fail.
 */
#include "engine/platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Holds one pending fault for the whole process; arming another replaces one that has not fired
// yet.
std::atomic<FileFault> g_fault{FileFault::None};

// Clears the slot only if it holds this very fault, in one atomic step, so an armed fault fires
// once and at its own step. With Rename armed, Take(Write) answers false and leaves it for
// RenameOver.
bool Take(FileFault fault) {
    FileFault expected = fault;
    return g_fault.compare_exchange_strong(expected, FileFault::None);
}

// Reads errno, so it must run straight after the failed call and before a close, which may
// overwrite it.
std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Empty `bytes` still create or truncate the file. A failure after the open leaves the partial
// file in place, which is why replacements are written to a temporary path.
bool WriteBytes(const std::string& path, const Bytes& bytes, bool sync, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Why("cannot create", path);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than offered: if 4 of 10 go out, the next pass offers the
        // remaining 6 from offset 4.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero progress counts as a failure too, otherwise the loop could spin forever.
        if (n <= 0) {
            error = Why("cannot write", path);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (sync && ::fsync(fd) != 0) {
        error = Why("cannot sync", path);
        ::close(fd);
        return false;
    }
    // Some file systems report a delayed write error only at close, so its result counts as well.
    if (::close(fd) != 0) {
        error = Why("cannot close", path);
        return false;
    }
    return true;
}

// The rename itself is durable only once the folder's entry is on disk too.
void SyncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "a.dat" has an empty parent path, which means the working directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure stays silent: by now the rename has taken place and the new content is visible.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool File::Exists(const std::string& path) {
    // stat follows symbolic links, so a link to a regular file counts as a file.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// One open and one read of the whole size into the result itself: a stream would stat,
// buffer and copy again. Not blocking on a pipe, which is no file.
template <class Out>
std::optional<Out> ReadWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<Out> out;
    // Asking the open descriptor rather than the path ties type and size to the file being read,
    // even if another is renamed over the path meanwhile. Anything but a regular file leaves `out`
    // empty.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // The size is fixed here: bytes appended later are not read, and a file that reports size
        // 0 gives an empty value, not nullopt.
        out.emplace(static_cast<std::size_t>(st.st_size), typename Out::value_type{});
        std::size_t done = 0;
        while (done < out->size()) {
            const ssize_t n = ::read(fd, out->data() + done, out->size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // A read error discards the part already read, so the caller gets nullopt instead
                // of a fragment.
                out.reset();
                break;
            }
            // A file cut short while it was read gives what it still held.
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        // Drops the zero-filled tail when the file ended before the size first reported.
        if (out) out->resize(done);
    }
    ::close(fd);
    return out;
}

}  // namespace

std::optional<Bytes> File::ReadAllBytes(const std::string& path) { return ReadWhole<Bytes>(path); }

std::optional<std::string> File::ReadAllText(const std::string& path, bool keepBom) {
    // Read straight into the text: a table file runs to megabytes, and a copy of it
    // from a byte buffer costs as much again.
    std::optional<std::string> text = ReadWhole<std::string>(path);
    if (text && !keepBom && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

std::vector<std::string> File::SplitLines(const std::string& text) {
    const std::vector<std::string_view> lines = SplitLineViews(text);
    // Copies each view into its own string, so the result does not depend on `text` staying alive.
    return {lines.begin(), lines.end()};
}

std::vector<std::string_view> File::SplitLineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    if (text.empty()) return lines;
    // Only an estimate for the allocation: lines ended by a lone "\r" are not counted, and the
    // vector grows for them.
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    // The next of each line end is searched for only once passed: a search for either of
    // a set asks memchr once per character, and the remote lists run to thousands of lines.
    constexpr std::size_t none = std::string_view::npos;
    std::size_t cr = text.find('\r'), lf = text.find('\n');
    for (std::size_t start = 0; start < text.size();) {
        // `cr` and `lf` hold the next line end of their kind at or after `start`. Once a kind has
        // run out it stays `none` and is not searched for again.
        if (cr != none && cr < start) cr = text.find('\r', start);
        if (lf != none && lf < start) lf = text.find('\n', start);
        // npos is the largest size_t, so the minimum picks the line end that exists and is `none`
        // only when both are.
        const std::size_t end = std::min(cr, lf);
        if (end == none) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // Steps over "\r\n" as one end. In "a\r\nb" cr is 1 and lf is 2, so `start` becomes 3. In
        // "a\n\rb" the "\n" at 1 comes first, `start` becomes 2, and the "\r" there ends an empty
        // line.
        start = end + (end == cr && lf == cr + 1 ? 2 : 1);
    }
    return lines;
}

std::optional<std::vector<std::string>> File::ReadAllLines(const std::string& path) {
    auto text = ReadAllText(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

// Writes straight into the target, which is truncated first and not synced; ReplaceAtomically is
// the way to keep the old content on failure.
bool File::WriteAllBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Pushes out the buffered bytes now, so that a failed write shows in the stream state returned
    // below.
    out.flush();
    return static_cast<bool>(out);
}

bool File::Delete(const std::string& path) {
    std::error_code ec;
    // False means either that nothing was there or that removal failed. An empty folder at the
    // path is removed as well.
    return std::filesystem::remove(path, ec);
}

bool File::ReplaceAtomically(const std::string& path, const std::string& tempPath, const Bytes& bytes,
                             std::string& error) {
    // A failed write short-circuits, so the rename never puts an incomplete file over `path`. Both
    // paths must lie on one file system, since rename cannot cross to another.
    if (!WriteSynced(tempPath, bytes, error) || !RenameOver(tempPath, path, error)) return false;
    SyncFolderOf(path);
    return true;
}

bool File::WriteSynced(const std::string& tempPath, const Bytes& bytes, std::string& error) {
    // Checked before the file is opened, so an injected write fault leaves the temporary path
    // untouched.
    if (Take(FileFault::Write)) {
        error = "cannot write " + tempPath + ": injected fault";
        return false;
    }
    return WriteBytes(tempPath, bytes, true, error);
}

bool File::WriteUnsynced(const std::string& tempPath, const Bytes& bytes, std::string& error) {
    if (Take(FileFault::Write)) {
        error = "cannot write " + tempPath + ": injected fault";
        return false;
    }
    return WriteBytes(tempPath, bytes, false, error);
}

bool File::SyncFile(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Must come before anything else that could change errno.
        if (errno == ENOENT) return true;
        error = Why("cannot open", path);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced) error = Why("cannot sync", path);
    ::close(fd);
    return synced;
}

bool File::EmptySynced(const std::string& path) {
    // Without O_CREAT a missing file is not created and the call answers false.
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when the sync failed.
    return ::close(fd) == 0 && synced;
}

bool File::RenameOver(const std::string& tempPath, const std::string& path, std::string& error) {
    if (Take(FileFault::Rename)) {
        error = "cannot rename " + tempPath + " to " + path + ": injected fault";
        return false;
    }
    // On failure the temporary file stays behind, with its content complete.
    if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
        error = Why("cannot rename " + tempPath + " to", path);
        return false;
    }
    return true;
}

void File::SyncFolderOf(const std::string& path) {
    SyncFolder(path);
}

void File::InjectFault(FileFault fault) {
    g_fault = fault;
}

}  // namespace engine
