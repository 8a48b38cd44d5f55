/*
 * Moves save records between memory, the cloud copy and their files. A save turns the record into
 * JSON, gives that to the cloud copy, checks the cipher and passes the text to `RecordWriter`,
 * which writes it at once or queues it. Queued results come back as outcomes, and `ReportWrites`
 * must be called on the main thread to turn them into events, log lines and marks that
 * `LocalDataBase` picks up to save again. Loading replays the folder's journal before it looks at
 * a file, and moves a file it cannot understand aside only while the cipher works.
 */
#include "data/persistence/LocalDataHandle.h"

#include <filesystem>
#include <optional>
#include <unordered_set>

#include "data/persistence/RecordFileDigests.h"
#include "data/persistence/RecordWriter.h"
#include "data/persistence/RecordWriterJournal.h"
#include "data/persistence/RecordsWithoutFile.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "framework/FrameworkConfig.h"
#include "framework/Log.h"
#include "platform/ZarnetConfig.h"
#include "resources/DocumentAccessor.h"

namespace NuvoFramework::Persistent {

engine::Delegate<void()>& LocalDataHandle::onSaveData() {
    static engine::Delegate<void()> handlers;
    // A static's initializer runs once, so the hook is added on the first call only; the comma
    // expression merely gives the bool a value. Clearing the delegate in place keeps references
    // handed out earlier valid.
    static const bool hooked = (engine::AddResetHook([] { handlers.Clear(); }), true);
    (void)hooked;
    return handlers;
}

namespace {

// Main thread: the records whose last write failed and was logged, so that a row of
// failures gives one line; and those whose queued write failed since their last pass.
struct Failures {
    // A name leaves this set on the next success, so a later failure is logged again.
    std::unordered_set<std::string> logged;
    std::unordered_set<std::string> toMark;
};

Failures& Fails() {
    static Failures failures;
    static const bool hooked = (engine::AddResetHook([] { failures = {}; }), true);
    (void)hooked;
    return failures;
}

}  // namespace

bool LocalDataHandle::SaveData(const LocalDataBase& data, bool logFailure) {
    std::string text;
    const std::optional<std::string> path = PrepareSave(data, text);
    // No path means the review build. It counts as success, so the caller clears its changed mark
    // instead of trying again at every pass.
    if (!path) return true;
    if (!CheckCipher(data.RecordName(), *path, logFailure)) return false;
    // Compared here because the next statement moves the text away.
    const bool asLoaded = RecordsWithoutFile::LoadedAs(data.RecordName(), text);
    const RecordWriter::Outcome outcome = RecordWriter::WriteNow(data.RecordName(), std::move(*path), std::move(text), asLoaded);
    // Earlier queued writes of the record ended before this one: theirs come first.
    ReportWrites();
    Report(outcome.name, outcome.written, outcome.error, logFailure);
    // This write's own result replaces any older queued failure: on success the file is current,
    // and on failure the false return leaves the record marked in `SaveImmit`. It has to follow
    // `ReportWrites`, which may just have added the name.
    Fails().toMark.erase(outcome.name);
    return !outcome.error;
}

bool LocalDataHandle::QueueSave(const LocalDataBase& data) {
    std::string text;
    const std::optional<std::string> path = PrepareSave(data, text);
    if (!path) return true;
    if (!CheckCipher(data.RecordName(), *path, true)) return false;
    const bool asLoaded = RecordsWithoutFile::LoadedAs(data.RecordName(), text);
    RecordWriter::Queue(data.RecordName(), std::move(*path), std::move(text), asLoaded);
    // True only says that the text was handed over. `SaveQueued` clears the mark on it, and a
    // write that fails later sets it again through `toMark`.
    return true;
}

void LocalDataHandle::ReportWrites() {
    // The last outcome of a record decides: a failure followed by a success leaves it unmarked,
    // the reverse leaves it marked.
    for (const RecordWriter::Outcome& outcome : RecordWriter::TakeOutcomes()) {
        Report(outcome.name, outcome.written, outcome.error, true);
        if (outcome.error)
            Fails().toMark.insert(outcome.name);
        else
            Fails().toMark.erase(outcome.name);
    }
}

void LocalDataHandle::WaitForWrites() {
    // Waiting comes first; reporting before it would miss the writes that end during the wait.
    RecordWriter::WaitIdle();
    ReportWrites();
}

bool LocalDataHandle::AnyWriteFailure() { return !Fails().toMark.empty(); }

bool LocalDataHandle::TakeWriteFailure(const std::string& name) {
    Failures& f = Fails();
    // `erase` returns 1 or 0, so the first call that asks uses the failure up.
    return !f.toMark.empty() && f.toMark.erase(name) > 0;
}

std::optional<std::string> LocalDataHandle::PrepareSave(const LocalDataBase& data, std::string& text) {
    if (ZarnetConfig::Instance().isReviewVersion) return std::nullopt;
    // Made once and used for both the cloud copy and the file, so the two get the same state. The
    // cloud copy is updated before the cipher check and the write, and keeps the new text even
    // when those fail.
    text = data.ToJson();
    LocalAndCloudMgr::Instance().LocalItemTextToCloud(data.RecordName(), text);
    // The writers make the folder.
    return RecordFullPath(data.RecordName());
}

bool LocalDataHandle::CheckCipher(const std::string& name, const std::string& path, bool logFailure) {
    if (LocalAndCloudMgr::Instance().CanEncrypt()) return true;
    // A record that cannot be encrypted is a failed write: the old file stays.
    RecordFileDigests::Forget(path);
    // The error begins with a space because `Report` appends it directly to its fixed sentence.
    Report(name, false, " The record could not be encrypted.", logFailure);
    return false;
}

void LocalDataHandle::Report(const std::string& name, bool written, const std::optional<std::string>& error,
                             bool logFailure) {
    Failures& f = Fails();
    // The error decides, not `written`: no error with `written` false still ends a row of failures
    // but raises no event.
    if (!error) {
        f.logged.erase(name);
        if (written) onSaveData().Invoke();
        return;
    }
    // `insert` reports true only for a name not yet in the set, so fail, fail, success, fail logs
    // the first and the fourth. With `logFailure` false the name is not added, and the next logged
    // failure still gets its line.
    if (logFailure && f.logged.insert(name).second)
        Log::Warning("SaveText: Rename File Failed." + *error, LogColor::green);
}

std::string LocalDataHandle::RecordRelativePath(const std::string& name) {
    return std::string(m_LocalDataDire) + name + m_FileType;
}

std::string LocalDataHandle::RecordFullPath(const std::string& name) {
    // Built in one piece: every record of a save pass asks for its path.
    const std::string& folder = engine::Application::persistentDataPath();
    const std::string_view dire = m_LocalDataDire, type = m_FileType;
    std::string path;
    // The 1 is the slash. With a folder of 10 characters, "GuideLocalData" needs 10 + 1 + 10 + 14
    // + 4 = 39.
    path.reserve(folder.size() + 1 + dire.size() + name.size() + type.size());
    path.append(folder).append("/").append(dire).append(name).append(type);
    return path;
}

bool LocalDataHandle::RecordFileExists(const std::string& fullPath) {
    RecordWriterJournal::ReplayOnce(std::filesystem::path(fullPath).parent_path().string());
    // The second name is what a save cut short before its rename leaves behind. Without it
    // `LoadData` would go on to the packaged or a fresh record although saved data is there.
    return engine::File::Exists(fullPath) || engine::File::Exists(fullPath + DocumentAccessor::OriginSuffix);
}

std::optional<std::string> LocalDataHandle::ReadRecordText(const std::string& fullPath) {
    // Repeated here because `LoadRecordFile` can be called without `RecordFileExists`.
    RecordWriterJournal::ReplayOnce(std::filesystem::path(fullPath).parent_path().string());
    try {
        std::optional<std::string> text = DocumentAccessor::LoadSaveText(fullPath);
        if (text) RecordFileDigests::NoteRead(fullPath, *text);
        return text;
    } catch (const std::exception& e) {
        Log::Error("LoadData: cannot read the record file " + fullPath + " (" + e.what() + ")", LogColor::red);
        // Without a text `LoadRecordFile` skips `SetAside`, so a file that merely could not be
        // read keeps its name while the record comes from the cloud copy or fresh.
        return std::nullopt;
    }
}

std::optional<std::string> LocalDataHandle::ReadPackaged(const std::string& relativePath) {
    // `LoadData` asks for this only when the persistent folder has no file, so the player's own
    // record wins.
    return engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/" + relativePath);
}

std::optional<std::string> LocalDataHandle::ReadConfig(const std::string& relativePath) {
    const bool persistent = NuvoFramework::FrameworkConfig::Instance().UsePersistantPath;
    // The flag picks the data root. `LoadConfig` parses this text directly, without the decryption
    // that records go through.
    return engine::File::ReadAllText(DocumentAccessor::JsonPath(relativePath, persistent));
}

void LocalDataHandle::SetAside(const std::string& fullPath, const std::string& reason) {
    if (!LocalAndCloudMgr::Instance().CanEncrypt()) {
        // Under a key that cannot work every file looks unreadable; a build with the
        // right key reads them again.
        Log::Error("LoadData: the record file " + fullPath + " is unreadable (" + reason + "); it is left as it is",
                   LogColor::red);
        return;
    }
    // "X.bin" becomes "X.bin.bad", a name `RecordFileExists` does not look for, so later loads
    // pass it by.
    const std::string bad = fullPath + BadSuffix;
    std::error_code ec;
    // The error-code form does not throw: a failed move changes only the log line, and the load
    // goes on.
    std::filesystem::rename(fullPath, bad, ec);
    RecordFileDigests::Forget(fullPath);
    Log::Error("LoadData: the record file " + fullPath + " is unreadable (" + reason + "); " +
                   (ec ? "it could not be moved aside: " + ec.message() : "moved to " + bad),
               LogColor::red);
}

void LocalDataHandle::ReportFailedLoad(const std::string& source, std::exception_ptr error) {
    std::string reason = "unknown error";
    try {
        // Rethrowing is how the message is got out of the pointer, which must not be null.
        // Something thrown that is no `std::exception` keeps the default reason.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    Log::Error("LoadData: the record from " + source + " failed to load (" + reason +
                   "); it starts from the cloud copy or fresh",
               LogColor::red);
}

void LocalDataHandle::ReportUnreadable(const std::string& source, const std::string& reason) {
    // Only logs and moves nothing; its callers `LoadConfig` and `FromTextOrFresh` then return a
    // fresh object.
    Log::Error("LoadData: " + source + " is unreadable (" + reason + ")", LogColor::red);
}

}  // namespace NuvoFramework::Persistent
