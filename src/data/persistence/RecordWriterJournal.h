#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/File.h"

namespace NuvoFramework::Persistent {

/// The record writers' journal, one file in each record folder: a batch puts the final
/// text of each of its record files there and syncs it once, so that the record files
/// themselves can be written and renamed without a sync each. Each entry carries its
/// length and digest, the end a commit mark; a journal without a whole commit mark is
/// torn and means nothing. Once the batch's files are synced the journal is emptied.
class RecordWriterJournal {
public:
    static constexpr const char* FileName = "Records.journal";

    struct Entry {
        std::string fileName;  // the record file's name inside the folder
        std::string text;      // the bytes the record file must hold
    };
    /// An entry to write: `digest` is `RecordFileDigests::DigestOf(text)`.
    struct EntryView {
        std::string_view fileName, text, digest;
    };

    static std::string PathIn(const std::string& folder);

    static engine::Bytes Encode(const std::vector<EntryView>& entries);
    /// The entries of a whole journal; nothing for an empty, torn or foreign one, or one
    /// that names a file outside its folder.
    static std::optional<std::vector<Entry>> Decode(const engine::Bytes& bytes);

    /// Replaces the folder's journal with `entries` and syncs it (and the folder, when
    /// the journal is new). On failure the journal is emptied as far as it can be.
    static bool Write(const std::string& folder, const std::vector<EntryView>& entries, std::string& error);
    /// After the files of the last journal are synced: the journal holds nothing.
    static void Clear(const std::string& folder);

    /// Once for each folder in a run, before its records load or a batch writes into it:
    /// a whole journal left by a run that stopped is written out to its record files,
    /// each synced, and then emptied; a torn one is dropped. Safe from any thread.
    static void ReplayOnce(const std::string& folder);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RecordWriterJournal;
