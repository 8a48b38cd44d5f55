/*
 * Packs a batch of record texts into one self-checking block, keeps it in a folder's journal file,
 * and turns a block left behind back into record files. Encode and Decode share one layout: the
 * magic, then for each entry a mark, sizes, name, text and digest, then a commit mark with the
 * entry count and a digest over the names and digests. Decode yields the whole list or nothing, so
 * ReplayOnce touches no record file before the last byte is checked. A set of folders behind a
 * mutex limits the replay to one try for each folder until the engine is reset.
 */
#include "data/persistence/RecordWriterJournal.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "data/persistence/RecordFileDigests.h"
#include "engine/core/Engine.h"
#include "engine/platform/Crypto.h"
#include "framework/Log.h"
#include "resources/DocumentAccessor.h"

namespace NuvoFramework::Persistent {
namespace {

constexpr std::string_view kMagic = "HDRECJ1\n";
constexpr char kEntryMark = 'E';
constexpr char kCommitMark = 'C';
constexpr std::size_t kDigestSize = 40;  // a SHA-1 in hex
constexpr std::size_t kMaxNameSize = 255;

// Lowest byte first, whatever the machine's own order, as Reader::Number reads it back: 258 in 4
// bytes becomes 2, 1, 0, 0.
void PutNumber(engine::Bytes& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutText(engine::Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// The commit mark's digest binds every entry's name to its text's digest.
std::string CommitDigest(const std::string& names) {
    return engine::Crypto::Sha1Hex(engine::Crypto::ToBytes(names));
}

// Encode and Decode both build the string here, entry by entry in block order, so a renamed,
// dropped or reordered entry gives another commit digest.
void AddToCommit(std::string& names, std::string_view fileName, std::string_view digest) {
    names.append(fileName).append("\n").append(digest).append("\n");
}

// A file name the journal may write: one plain name inside its folder.
bool PlainName(std::string_view name) {
    // The length 3 is spelled out because the set ends in a zero byte, which a plain C string
    // would lose.
    return !name.empty() && name.size() <= kMaxNameSize && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// A cursor that only moves forward. A read that does not fit returns nothing and leaves the cursor
// in place, so at_ never passes the end and the subtraction in Left cannot wrap. It holds a
// reference, so the bytes must outlive it.
class Reader {
public:
    explicit Reader(const engine::Bytes& bytes) : bytes_(bytes) {}
    bool Left(std::size_t n) const { return bytes_.size() - at_ >= n; }
    bool AtEnd() const { return at_ == bytes_.size(); }
    std::optional<std::uint64_t> Number(int size) {
        if (!Left(static_cast<std::size_t>(size))) return std::nullopt;
        std::uint64_t value = 0;
        // Each byte is widened before the shift; as an int it could not be shifted by the up to 56
        // bits an 8-byte number needs.
        for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
        at_ += static_cast<std::size_t>(size);
        return value;
    }
    std::optional<std::string> Text(std::uint64_t size) {
        // Compared in 64 bits before any cast or addition, so a huge size from a damaged file
        // neither overflows the cursor nor asks for that much memory.
        if (size > bytes_.size() - at_) return std::nullopt;
        std::string text(reinterpret_cast<const char*>(bytes_.data()) + at_, static_cast<std::size_t>(size));
        at_ += static_cast<std::size_t>(size);
        return text;
    }
    std::optional<char> Mark() {
        if (!Left(1)) return std::nullopt;
        return static_cast<char>(bytes_[at_++]);
    }

private:
    const engine::Bytes& bytes_;
    std::size_t at_ = 0;
};

struct Replayed {
    std::mutex mutex;
    std::set<std::string> folders;
};

// The first call builds the set and registers the reset hook. The language runs a static's
// initialiser once even when threads arrive together, so there is one hook.
Replayed& Done() {
    static Replayed replayed;
    // A test's folder is new to the next test, even at the same path.
    static const bool hooked = (engine::AddResetHook([] {
                                    std::lock_guard lock(replayed.mutex);
                                    replayed.folders.clear();
                                }),
                                true);
    (void)hooked;
    return replayed;
}

// Every entry written to its file, synced, then renamed into place; true when all were.
bool WriteOut(const std::string& folder, const std::vector<RecordWriterJournal::Entry>& entries) {
    // A failed entry does not stop the rest; it turns the result false, and ReplayOnce then leaves
    // the journal as it is.
    bool all = true;
    std::vector<std::string> ready;
    for (const RecordWriterJournal::Entry& entry : entries) {
        const std::string path = folder + "/" + entry.fileName;
        RecordFileDigests::Forget(path);
        std::string error;
        // The text first goes whole into a file beside the record, so a stop before the rename
        // leaves the old record file untouched. A failed write skips the rename.
        if (engine::File::WriteSynced(path + DocumentAccessor::OriginSuffix,
                                      engine::Bytes(entry.text.begin(), entry.text.end()), error) &&
            engine::File::RenameOver(path + DocumentAccessor::OriginSuffix, path, error)) {
            ready.push_back(path);
            continue;
        }
        all = false;
        Log::Warning("SaveText: the save journal could not write " + path + " again: " + error, LogColor::green);
    }
    // One folder sync covers all the renames, because each path lies directly in the same folder.
    if (!ready.empty()) engine::File::SyncFolderOf(ready.front());
    return all;
}

}  // namespace

std::string RecordWriterJournal::PathIn(const std::string& folder) {
    return folder + "/" + FileName;
}

engine::Bytes RecordWriterJournal::Encode(const std::vector<EntryView>& entries) {
    // 8 + 1 + 4 + 40 = 53 bytes without entries, and 53 more for each entry plus its name and
    // text: an 18-character name with a 100-byte text makes 224 in all.
    std::size_t size = kMagic.size() + 1 + 4 + kDigestSize;
    for (const EntryView& e : entries) size += 1 + 4 + e.fileName.size() + 8 + e.text.size() + kDigestSize;
    engine::Bytes out;
    out.reserve(size);
    PutText(out, kMagic);
    std::string names;
    for (const EntryView& e : entries) {
        out.push_back(static_cast<std::uint8_t>(kEntryMark));
        PutNumber(out, e.fileName.size(), 4);
        PutText(out, e.fileName);
        PutNumber(out, e.text.size(), 8);
        PutText(out, e.text);
        // Stored without a length, so it must be exactly kDigestSize characters; otherwise all
        // that follows shifts and Decode refuses the block.
        PutText(out, e.digest);
        AddToCommit(names, e.fileName, e.digest);
    }
    out.push_back(static_cast<std::uint8_t>(kCommitMark));
    PutNumber(out, entries.size(), 4);
    PutText(out, CommitDigest(names));
    return out;
}

std::optional<std::vector<RecordWriterJournal::Entry>> RecordWriterJournal::Decode(const engine::Bytes& bytes) {
    Reader in(bytes);
    const std::optional<std::string> magic = in.Text(kMagic.size());
    if (!magic || *magic != kMagic) return std::nullopt;
    std::vector<Entry> entries;
    std::string names;
    // No count stands in front, so only a commit mark ends the loop; running out of bytes first
    // means the block was cut.
    for (;;) {
        const std::optional<char> mark = in.Mark();
        if (!mark) return std::nullopt;
        if (*mark == kCommitMark) break;
        if (*mark != kEntryMark) return std::nullopt;
        const auto nameSize = in.Number(4);
        if (!nameSize || *nameSize > kMaxNameSize) return std::nullopt;
        std::optional<std::string> name = in.Text(*nameSize);
        if (!name || !PlainName(*name)) return std::nullopt;
        const auto textSize = in.Number(8);
        if (!textSize) return std::nullopt;
        std::optional<std::string> text = in.Text(*textSize);
        if (!text) return std::nullopt;
        const std::optional<std::string> digest = in.Text(kDigestSize);
        if (!digest || *digest != RecordFileDigests::DigestOf(*text)) return std::nullopt;
        AddToCommit(names, *name, *digest);
        // Moved from only now, after the digest check and AddToCommit have read them.
        entries.push_back(Entry{std::move(*name), std::move(*text)});
    }
    const auto count = in.Number(4);
    const std::optional<std::string> digest = in.Text(kDigestSize);
    // A journal without entries can pass too: its count is 0 and the result is an empty list,
    // which is not the same as nothing.
    if (!count || *count != entries.size() || !digest || *digest != CommitDigest(names) || !in.AtEnd())
        return std::nullopt;
    return entries;
}

bool RecordWriterJournal::Write(const std::string& folder, const std::vector<EntryView>& entries, std::string& error) {
    const std::string path = PathIn(folder);
    // Asked before the write, which would itself create the file.
    const bool existed = engine::File::Exists(path);
    if (!engine::File::WriteSynced(path, Encode(entries), error)) {
        // What it holds may look whole yet never reached its record files.
        engine::File::EmptySynced(path);
        return false;
    }
    // A new journal's name must outlive a crash as well as its bytes.
    if (!existed) engine::File::SyncFolderOf(path);
    return true;
}

void RecordWriterJournal::Clear(const std::string& folder) {
    // Not synced: its files and folder are. Back after a power cut, it writes out the
    // texts they already hold, and the next batch's journal is a synced write anyway.
    std::error_code ignored;
    // The error code keeps a missing journal from throwing. The file stays at size 0 rather than
    // being removed, so the next Write finds its name in place and skips the folder sync.
    std::filesystem::resize_file(PathIn(folder), 0, ignored);
}

void RecordWriterJournal::ReplayOnce(const std::string& folder) {
    Replayed& done = Done();
    // Held for the whole replay: a second thread asking for this folder returns only once its
    // files are written, not while old ones still stand.
    std::lock_guard lock(done.mutex);
    // The folder is entered before the outcome is known, so a failed replay is not tried again
    // either.
    if (!done.folders.insert(folder).second) return;
    const std::string path = PathIn(folder);
    const std::optional<engine::Bytes> bytes = engine::File::ReadAllBytes(path);
    // An emptied journal is the normal end of a batch; Decode would refuse it and it would be
    // logged as incomplete.
    if (!bytes || bytes->empty()) return;
    const std::optional<std::vector<Entry>> entries = Decode(*bytes);
    if (!entries) {
        // Cut short before its commit mark: its batch never touched a record file.
        Log::Info("SaveText: the save journal " + path + " is incomplete and dropped", LogColor::green);
        Clear(folder);
        return;
    }
    if (WriteOut(folder, *entries)) Clear(folder);
    Log::Info(
        "SaveText: " + std::to_string(entries->size()) + " record files written again from the save journal " + path,
        LogColor::green);
}

}  // namespace NuvoFramework::Persistent
