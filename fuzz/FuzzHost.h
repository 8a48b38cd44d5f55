#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/ThreadCheck.h"
#include "engine/platform/Application.h"

namespace fuzz {

/// A fresh engine for the fuzz targets: the main thread bound, console lines kept but not
/// printed (a log line per input would drown the fuzzer's own output), a private
/// persistent folder (in memory when the machine has /dev/shm) and the sample data as the
/// packaged folder.
inline void StartEngine() {
    static const bool started = [] {
        engine::BindMainThread();
        engine::Console::SetEcho(false);
        // In memory where the machine has it: targets that write files each input (the
        // remote update's lists) would otherwise spend their time on the disk.
        const std::string root = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        const std::string base = root + "/hd_fuzz_" + std::to_string(::getpid());
        engine::Application::SetPersistentDataPath(base + "/persistent");
        engine::Application::SetTemporaryCachePath(base + "/cache");
        const char* data = std::getenv("HD_DATA_DIR");
        engine::Application::SetStreamingAssetsPath(data ? data : "data");
        engine::Reset();
        return true;
    }();
    (void)started;
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// A broken promise of the code under test: libFuzzer keeps the input that caused it.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz
