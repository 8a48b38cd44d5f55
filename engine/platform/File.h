#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Where a test makes the next atomic replace fail.
enum class FileFault { None, Write, Rename };

/// Whole-file reads and writes. Reads answer nullopt when the file cannot be opened;
/// nothing here logs, the caller decides what a failure means. Safe from any thread.
class File {
public:
    /// True for a regular file (a folder at the path is not a file).
    static bool Exists(const std::string& path);
    static std::optional<Bytes> ReadAllBytes(const std::string& path);
    /// UTF-8 text; a leading byte-order mark is dropped unless `keepBom`.
    static std::optional<std::string> ReadAllText(const std::string& path, bool keepBom = false);
    /// The lines without their ends ("\n", "\r\n" or "\r").
    static std::optional<std::vector<std::string>> ReadAllLines(const std::string& path);
    /// Creates or truncates the file; false when it cannot be written.
    static bool WriteAllBytes(const std::string& path, const Bytes& bytes);
    static bool Delete(const std::string& path);

    /// Writes `bytes` to `tempPath`, flushes and syncs it to the disk, then renames it over
    /// `path` in one step: a reader sees the old content or the new, never a mix or
    /// nothing. On failure `error` tells why; the old file is still there.
    static bool ReplaceAtomically(const std::string& path, const std::string& tempPath, const Bytes& bytes,
                                  std::string& error);
    // The steps of `ReplaceAtomically`, for writers that replace many files and sync
    // their folder once: each file written and synced, then renamed, then the folder.
    /// Creates or truncates `tempPath`, writes `bytes` and syncs it to the disk.
    static bool WriteSynced(const std::string& tempPath, const Bytes& bytes, std::string& error);
    /// Renames `tempPath` over `path` in one step; the rename is durable only after
    /// `SyncFolderOf(path)`.
    static bool RenameOver(const std::string& tempPath, const std::string& path, std::string& error);
    static void SyncFolderOf(const std::string& path);
    /// `WriteSynced` without the sync, for files a synced journal already covers.
    static bool WriteUnsynced(const std::string& tempPath, const Bytes& bytes, std::string& error);
    /// Syncs a file written earlier to the disk. A file that is gone needs none: true.
    static bool SyncFile(const std::string& path, std::string& error);
    /// Cuts an existing file to nothing and syncs it; false when it is missing or stays.
    static bool EmptySynced(const std::string& path);
    /// Tests: the next `ReplaceAtomically` (or `WriteSynced`, `WriteUnsynced`, `RenameOver`) fails at that
    /// step (after the write for `Rename`, leaving the complete temporary file behind).
    static void InjectFault(FileFault fault);
    static void ResetFaults() { InjectFault(FileFault::None); }

    /// Splits text into lines at "\n", "\r\n" or "\r".
    static std::vector<std::string> SplitLines(const std::string& text);
    /// `SplitLines` as views into `text`, which must outlive them.
    static std::vector<std::string_view> SplitLineViews(std::string_view text);
};

}  // namespace engine
