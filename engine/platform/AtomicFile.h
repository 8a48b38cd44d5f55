#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Replaces `path` with `data` so that a failure at any step leaves the old file whole:
/// the bytes go to a temporary file beside it, which is flushed to disk and then renamed
/// over the target. Makes the folder when missing. False (with `error` set) on failure.
bool WriteFileAtomically(const std::string& path, std::string_view data, std::string* error = nullptr);

/// `WriteFileAtomically` on the thread pool, so that the caller does not wait for the
/// disk; the file is as whole through a crash at any moment. Of the texts handed over
/// for one path, the latest wins over those still waiting. `onFailure` gets the error on
/// the pool's thread. The unpaced frames do not wait for these writes.
void WriteFileAtomicallyLater(std::string path, std::string data,
                              std::function<void(const std::string& error)> onFailure = nullptr);
/// Waits until every text handed over is in its file (before reading one back, quitting).
void FinishFileWrites();

}  // namespace engine
