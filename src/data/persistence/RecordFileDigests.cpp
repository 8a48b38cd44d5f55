/*
 * Keeps one table from path to the SHA-1 digests of a file's text and of the JSON behind it, so a
 * save can be compared without reading the file back. The note calls replace a path's entry whole
 * and Forget drops it. The checks compare one digest of the entry, then ask the disk whether the
 * file still exists. One mutex guards the table, while hashing and the disk check run outside it.
 */
#include "data/persistence/RecordFileDigests.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/File.h"

namespace NuvoFramework::Persistent {
namespace {

struct Held {
    std::string file;
    std::string json;  // empty when the text was read, not written
};

struct State {
    std::mutex mutex;
    // Paths are compared as plain strings, so two spellings of one file would be two entries.
    std::unordered_map<std::string, Held> byPath;
};

State& St() {
    static State state;
    // Each test starts with files this run never saw.
    static const bool hooked = (engine::AddResetHook([] {
                                    std::lock_guard lock(state.mutex);
                                    state.byPath.clear();
                                }),
                                true);
    (void)hooked;
    return state;
}

std::string Digest(std::string_view text) { return engine::Crypto::Sha1Hex(engine::Crypto::ToBytes(text)); }

// A file removed behind this run's back holds nothing.
template <class Member>
bool Holds(const std::string& path, const std::string& digest, Member member) {
    {
        State& s = St();
        std::lock_guard lock(s.mutex);
        const auto it = s.byPath.find(path);
        // An empty digest counts as unknown and never as a match: after NoteRead, HoldsJson stays
        // false until a write is noted.
        if (it == s.byPath.end() || (it->second.*member).empty() || it->second.*member != digest) return false;
    }
    return engine::File::Exists(path);
}

}  // namespace

void RecordFileDigests::NoteRead(const std::string& path, std::string_view fileText) {
    // The JSON digest of an earlier write goes too, as the text now read may not stem from that
    // JSON.
    Held held{Digest(fileText), {}};
    State& s = St();
    std::lock_guard lock(s.mutex);
    s.byPath[path] = std::move(held);
}

void RecordFileDigests::NoteWritten(const std::string& path, std::string_view json, std::string_view fileText) {
    NoteWrittenDigests(path, Digest(json), Digest(fileText));
}

void RecordFileDigests::NoteWrittenDigests(const std::string& path, std::string jsonDigest, std::string fileDigest) {
    Held held{std::move(fileDigest), std::move(jsonDigest)};
    State& s = St();
    std::lock_guard lock(s.mutex);
    s.byPath[path] = std::move(held);
}

void RecordFileDigests::Forget(const std::string& path) {
    State& s = St();
    std::lock_guard lock(s.mutex);
    s.byPath.erase(path);
}

bool RecordFileDigests::HoldsJson(const std::string& path, std::string_view json) {
    return HoldsJsonDigest(path, Digest(json));
}

bool RecordFileDigests::HoldsFileText(const std::string& path, std::string_view fileText) {
    return HoldsFileDigest(path, Digest(fileText));
}

std::string RecordFileDigests::DigestOf(std::string_view text) { return Digest(text); }

bool RecordFileDigests::HoldsJsonDigest(const std::string& path, const std::string& jsonDigest) {
    return Holds(path, jsonDigest, &Held::json);
}

bool RecordFileDigests::HoldsFileDigest(const std::string& path, const std::string& fileDigest) {
    return Holds(path, fileDigest, &Held::file);
}

}  // namespace NuvoFramework::Persistent
