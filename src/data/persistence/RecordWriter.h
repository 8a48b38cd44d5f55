#pragma once
#include <optional>
#include <string>
#include <vector>

namespace NuvoFramework::Persistent {

/// Writes record files on the thread pool: the main thread hands over a record's JSON
/// text, the workers encrypt it, put it in the folder's synced journal, then write it
/// beside the record file and rename it over the file, several records at once; the
/// files are synced afterwards, off the batch's way. Writes go in batches, one after the
/// other: a batch takes every text handed over since the last one began, the latest of
/// each record, so a later text is never overwritten by an earlier one. A record whose
/// file already holds its text is not written. Handing over and collecting are for the
/// main thread only.
class RecordWriter {
public:
    struct Outcome {
        std::string name;                  // the record's class name
        bool written = false;              // false: the file already held the text, or the write failed
        std::optional<std::string> error;  // the failure, as the save's log line ends
    };

    /// Held over a save pass: the texts handed over meanwhile go to the disk together
    /// when the last pass ends, instead of the first one alone in a batch of its own.
    class Pass {
    public:
        Pass();
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
    };

    /// A first start's records wait for its first frame's save pass: from `Hold` until
    /// `Release` the texts handed over stay back, a later text of a record replacing its
    /// earlier one, and then go to the disk in one batch. A wait for the disk (`WriteNow`,
    /// `WaitIdle`) takes them at once. A second `Hold`, or a `Release` without one, does
    /// nothing.
    static void Hold();
    static void Release();

    /// Hands over the text `json` of the record `name`, to be written to `path` (its
    /// folder is made when missing). `asWithoutFile`: the text is what the record loads
    /// as without a file, so while none stands none is written.
    static void Queue(const std::string& name, std::string path, std::string json,
                      bool asWithoutFile = false);
    /// Hands over the text and waits until it is on disk (or failed).
    static Outcome WriteNow(const std::string& name, std::string path, std::string json,
                            bool asWithoutFile = false);
    /// What became of the queued texts whose batch ended since the last call.
    static std::vector<Outcome> TakeOutcomes();
    /// Waits until every text handed over is written (quitting, reloading the records):
    /// in its file, and safe in the journal until the file is synced.
    static void WaitIdle();
    /// `WaitIdle`, then until the files written are synced and the journal emptied.
    static void WaitSettled();
    /// True while a text is waiting or being written.
    static bool Busy();
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RecordWriter;
