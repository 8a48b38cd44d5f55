#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Replaces `path` with `data` so that a failure at any step leaves the old file whole:
/// the bytes go to a temporary file beside it, which is flushed to disk and then renamed
/// over the target. Makes the folder when missing. False (with `error` set) on failure.
bool WriteFileAtomically(const std::string& path, std::string_view data, std::string* error = nullptr);

}  // namespace engine
