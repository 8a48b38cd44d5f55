#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/ThreadCheck.h"
#include "engine/platform/Application.h"

namespace fuzz {

/// This run's own folder, under which the engine's persistent and cache folders lie.
inline const std::string& RunFolder() {
    // In memory where the machine has it: targets that write files each input (the
    // remote update's lists) would otherwise spend their time on the disk.
    static const std::string folder =
        std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/hd_fuzz_" + std::to_string(::getpid());
    return folder;
}

/// Runs end by the thousand: each takes its folder with it.
inline void RemoveRunFolder() {
    std::error_code ec;
    std::filesystem::remove_all(RunFolder(), ec);
}

/// A fresh engine for the fuzz targets: the main thread bound, console lines kept but not
/// printed (a log line per input would drown the fuzzer's own output), a private
/// persistent folder (in memory when the machine has /dev/shm) and the sample data as the
/// packaged folder.
inline void StartEngine() {
    static const bool started = [] {
        engine::BindMainThread();
        engine::Console::SetEcho(false);
        engine::Application::SetPersistentDataPath(RunFolder() + "/persistent");
        engine::Application::SetTemporaryCachePath(RunFolder() + "/cache");
        // After the folder's name is made, so that the name outlives the handler.
        std::atexit(RemoveRunFolder);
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
    // libFuzzer's crash handler ends the process without running the exit handlers.
    RemoveRunFolder();
    std::abort();
}

}  // namespace fuzz
