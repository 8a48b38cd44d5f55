#pragma once
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/ThreadPool.h"

/// Whole-file reads and writes off the main thread. A failed read or write (missing file,
/// no access, a file longer than `MaxLength`) ends its task faulted with the error.
class AsyncIOTask {
public:
    static constexpr std::int64_t MaxLength = 2147483646;
    using Finish = std::function<void(const engine::Bytes&)>;

    AsyncIOTask() = default;

    static engine::Task<engine::Bytes> Read(const std::string& path);
    /// Reads, then hands the bytes to `finish` where the awaiting routine resumes.
    static engine::Routine Read(std::string path, Finish finish);
    /// Reads on a worker and calls `finish` there.
    static engine::Task<void> TaskRunRead(const std::string& path, Finish finish);

    /// An array of the stream's whole length, filled from its current position on; the
    /// stream is neither rewound nor closed.
    static engine::Task<engine::Bytes> Read(std::shared_ptr<std::istream> stream);
    engine::Routine Read(std::shared_ptr<std::istream> stream, Finish finish);

    /// Writes the buffer from the start of the file, creating it when missing; a longer
    /// file keeps its tail.
    static engine::Task<void> Write(const std::string& path, engine::Bytes buffer);
};
