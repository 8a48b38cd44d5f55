#include "engine/core/Console.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::mutex g_mutex;
std::deque<ConsoleLine> g_lines;
std::atomic<bool> g_enabled{true};
std::atomic<bool> g_echo{true};

const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        case LogType::Exception: return "[exception] ";
        default: return "";
    }
}

std::string Demangle(const char* symbol) {
    // backtrace_symbols gives "binary(mangled+0x12) [0xaddr]"
    std::string s(symbol);
    auto open = s.find('(');
    auto plus = s.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
    std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : mangled;
}

}  // namespace

void Console::Write(LogType type, const std::string& text) {
    if (!g_enabled.load()) return;
    std::lock_guard lock(g_mutex);
    g_lines.push_back({type, text});
    if (g_lines.size() > HistoryLimit) g_lines.pop_front();
    if (g_echo.load()) std::fprintf(stderr, "%s%s\n", Prefix(type), text.c_str());
}

bool Console::logEnabled() { return g_enabled.load(); }
void Console::SetLogEnabled(bool on) { g_enabled = on; }
void Console::SetEcho(bool on) { g_echo = on; }

std::vector<ConsoleLine> Console::Lines() {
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
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
    std::string out;
    for (int i = skipFrames + 1; i < n && symbols; ++i) {
        if (!out.empty()) out += '\n';
        out += "  at " + Demangle(symbols.get()[i]);
    }
    return out;
}

void Console::Reset() {
    ClearLines();
    g_enabled = true;
}

}  // namespace engine
