/*
 * Sends each log line to a bounded history, to the log file when one is open and to standard
 * error, and builds readable stack traces. One mutex guards the history, the file handle, the echo
 * threshold and the colour flag, and it is held for a whole write so that lines from several
 * threads stay whole. It is not recursive: code that holds it must not call a method here that
 * locks it. The two on/off switches are atomic, so a disabled log returns without locking.
 */
#include "engine/core/Console.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/LogMarkup.h"
#include "engine/platform/ThreadPool.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::deque<ConsoleLine> g_lines;
std::atomic<bool> g_enabled{true};
std::atomic<bool> g_echo{true};
LogType g_echoLevel = LogType::Debug;
bool g_echoColours = false;
std::FILE* g_file = nullptr;

// Ordinary `Log` lines fall to the default and carry no prefix.
const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Debug: return "[debug] ";
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        case LogType::Exception: return "[exception] ";
        default: return "";
    }
}

// "game(_ZN1A1fEv+0x12) [0x1]" becomes "A::f()". Text without a name between the bracket and the
// plus is returned whole, and a name the demangler rejects is returned as it stands.
std::string Demangle(const char* symbol) {
    // backtrace_symbols gives "binary(mangled+0x12) [0xaddr]"
    std::string s(symbol);
    auto open = s.find('(');
    // Without a bracket `open` is npos, and a search from there finds nothing either.
    auto plus = s.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
    std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler allocates its result with `malloc`, so it has to be released with `free`.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : mangled;
}

}  // namespace

void Console::Write(LogType type, const std::string& text) {
    if (!g_enabled.load()) return;
    std::lock_guard lock(g_mutex);
    g_lines.push_back({type, text});
    // Each write adds one line, so dropping one is enough to keep the limit.
    if (g_lines.size() > HistoryLimit) g_lines.pop_front();
    if (g_file) {
        std::fprintf(g_file, "%s%s\n", Prefix(type), LogMarkup::Plain(text).c_str());
        // A killed game still leaves its last lines.
        std::fflush(g_file);
    }
    // The comparison relies on `LogType` being declared in rising severity.
    if (g_echo.load() && type >= g_echoLevel) {
        const std::string shown = g_echoColours ? LogMarkup::Ansi(text) : LogMarkup::Plain(text);
        std::fprintf(stderr, "%s%s\n", Prefix(type), shown.c_str());
    }
}

void Console::SetEchoLevel(LogType least) {
    std::lock_guard lock(g_mutex);
    g_echoLevel = least;
}

void Console::SetEchoColours(bool ansi) {
    std::lock_guard lock(g_mutex);
    g_echoColours = ansi;
}

bool Console::OpenLogFile(const std::string& path, const std::string& previousPath) {
    // Closed before the renames: an open handle follows its file, so later lines would otherwise
    // go on into the renamed log if the new one could not be opened.
    CloseLogFile();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Replacing the older log frees its blocks within the rename, up to half a millisecond
    // of a start: it is moved aside first and removed on the pool.
    const std::string aside = previousPath + ".old";
    std::error_code movedAside;
    // On a first run there is nothing to move; the error code keeps that from throwing, and no
    // removal is queued.
    std::filesystem::rename(previousPath, aside, movedAside);
    if (!movedAside)
        ThreadPool::Submit([aside] {
            std::error_code ignored;
            std::filesystem::remove(aside, ignored);
        });
    // Must come before the open below, which truncates whatever is at `path`.
    if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, previousPath, ec);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "[error] cannot write the log file %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    // Locked only to publish the handle, so the file work above does not hold up other threads
    // that log.
    std::lock_guard lock(g_mutex);
    g_file = file;
    return true;
}

void Console::CloseLogFile() {
    std::lock_guard lock(g_mutex);
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

void Console::WriteOutput(std::string_view text) {
    std::lock_guard lock(g_mutex);
    // Written by length, so the view needs no terminating zero. The flush happens under the lock;
    // buffered text could otherwise surface in the middle of a later line on standard error.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

bool Console::logEnabled() { return g_enabled.load(); }
void Console::SetLogEnabled(bool on) { g_enabled = on; }
void Console::SetEcho(bool on) { g_echo = on; }

std::vector<ConsoleLine> Console::Lines() {
    // The copy is made under the lock, so the caller can walk it while other threads write.
    std::lock_guard lock(g_mutex);
    return {g_lines.begin(), g_lines.end()};
}

void Console::ClearLines() {
    std::lock_guard lock(g_mutex);
    g_lines.clear();
}

std::string Console::StackTrace(int skipFrames) {
    void* frames[48];
    int n = backtrace(frames, 48);
    // The strings live in the same block as the array, so one `free` releases them all.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
    std::string out;
    // Index 0 is this function itself, hence the extra 1. The default of 1 also drops the direct
    // caller. Without symbols the result is empty.
    for (int i = skipFrames + 1; i < n && symbols; ++i) {
        if (!out.empty()) out += '\n';
        out += "  at " + Demangle(symbols.get()[i]);
    }
    return out;
}

// Each call takes the lock for itself, so this method must not hold it.
void Console::Reset() {
    ClearLines();
    CloseLogFile();
    g_enabled = true;
    SetEchoLevel(LogType::Debug);
    SetEchoColours(false);
}

}  // namespace engine
