#pragma once
#include <string>
#include <string_view>

namespace NuvoFramework::Persistent {

/// What each record file holds, as far as this run knows: the digest of the text last
/// read from it or written to it, and of the record JSON that written text came from.
/// A save whose text the file already holds needs no write. Safe from any thread.
class RecordFileDigests {
public:
    /// After the file at `path` was read and held `fileText`.
    static void NoteRead(const std::string& path, std::string_view fileText);
    /// After `fileText`, the cipher text of `json`, was written to `path`.
    static void NoteWritten(const std::string& path, std::string_view json, std::string_view fileText);
    /// The file is gone, moved aside or in doubt (a write that failed).
    static void Forget(const std::string& path);

    /// True when the file at `path` still stands and this run wrote it from `json`.
    static bool HoldsJson(const std::string& path, std::string_view json);
    /// True when the file at `path` still stands and holds `fileText`.
    static bool HoldsFileText(const std::string& path, std::string_view fileText);

    // The same with digests made beforehand (`DigestOf`), for writers that make them on
    // other threads.
    static std::string DigestOf(std::string_view text);
    static void NoteWrittenDigests(const std::string& path, std::string jsonDigest, std::string fileDigest);
    static bool HoldsJsonDigest(const std::string& path, const std::string& jsonDigest);
    static bool HoldsFileDigest(const std::string& path, const std::string& fileDigest);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RecordFileDigests;
