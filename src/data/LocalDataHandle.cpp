/*
 * Moves records between memory and their files. A save turns the record into JSON, compares it
 * with the digests of what the file holds, and encrypts and writes only when something differs;
 * the cloud dictionary is then updated as well. Reads feed the same digests, so they must be noted
 * or forgotten whenever a file changes. The remaining functions build paths, read packaged or
 * config text, and report or move aside files that cannot be read.
 */
#include "data/LocalDataHandle.h"

#include <filesystem>
#include <optional>

#include "data/RecordFileDigests.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "framework/FrameworkConfig.h"
#include "framework/Log.h"
#include "platform/ZarnetConfig.h"
#include "resources/DocumentAccessor.h"

namespace NuvoFramework::Persistent {

// The handlers live in a function-local static, so they exist from first use; an engine reset
// clears them.
engine::Delegate<void()>& LocalDataHandle::onSaveData() {
    static engine::Delegate<void()> handlers;
    static const bool hooked = (engine::AddResetHook([] { handlers.Clear(); }), true);
    (void)hooked;
    return handlers;
}

bool LocalDataHandle::SaveData(const LocalDataBase& data, bool logFailure) {
    // A review build reports success without touching the file or the cloud dictionary, so the
    // caller drops its save flag.
    if (ZarnetConfig::Instance().isReviewVersion) return true;
    const std::string folder = engine::Application::persistentDataPath() + "/" + m_LocalDataDire;
    // The error code only keeps this call from throwing; a folder that could not be made shows up
    // as a failed write below.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // No separator is added here, so the directory constant has to end with one.
    const std::string path = folder + data.RecordName() + m_FileType;
    const std::string text = data.ToJson();
    const bool written = WriteUnlessHeld(path, text, logFailure);
    // Done even when the file write failed, so the dictionary in memory can be newer than the
    // file.
    LocalAndCloudMgr::Instance().LocalItemToCloud(data);
    return written;
}

// Returns true when the file holds the text afterwards, whether or not it had to be written. The
// cheaper JSON check comes first, since it spares the encryption.
bool LocalDataHandle::WriteUnlessHeld(const std::string& path, const std::string& text, bool logFailure) {
    // Each write is a sync: a record its file already holds is not written again.
    if (RecordFileDigests::HoldsJson(path, text)) return true;
    const std::optional<std::string> cipher = LocalAndCloudMgr::Instance().Encrypt(text);
    if (!cipher) {
        // A record that cannot be encrypted is a failed write: the old file stays.
        RecordFileDigests::Forget(path);
        if (logFailure) Log::Warning("SaveText: Rename File Failed. The record could not be encrypted.", LogColor::green);
        return false;
    }
    // The JSON was not known to match, but the encrypted text is what the file holds. Noting both
    // lets the next save stop at the first check.
    if (RecordFileDigests::HoldsFileText(path, *cipher)) {
        RecordFileDigests::NoteWritten(path, text, *cipher);
        return true;
    }
    if (!DocumentAccessor::SaveText(*cipher, path, logFailure)) {
        // After a failed write the file's content is uncertain; a digest left here could make a
        // later save skip a needed write.
        RecordFileDigests::Forget(path);
        return false;
    }
    RecordFileDigests::NoteWritten(path, text, *cipher);
    // Reached only after a real write; saves skipped as unchanged do not notify the handlers.
    onSaveData().Invoke();
    return true;
}

std::string LocalDataHandle::RecordRelativePath(const std::string& name) {
    return std::string(m_LocalDataDire) + name + m_FileType;
}

// Has to give the same string as the path built in SaveData, because files and digests are both
// found by it.
std::string LocalDataHandle::RecordFullPath(const std::string& name) {
    return engine::Application::persistentDataPath() + "/" + RecordRelativePath(name);
}

bool LocalDataHandle::RecordFileExists(const std::string& fullPath) {
    // A record that exists only under the suffixed name still counts as present.
    return engine::File::Exists(fullPath) || engine::File::Exists(fullPath + DocumentAccessor::OriginSuffix);
}

std::optional<std::string> LocalDataHandle::ReadRecordText(const std::string& fullPath) {
    try {
        std::optional<std::string> text = DocumentAccessor::LoadSaveText(fullPath);
        // Noted at load, so that saving the unchanged record later can be recognised.
        if (text) RecordFileDigests::NoteRead(fullPath, *text);
        return text;
    } catch (const std::exception& e) {
        Log::Error("LoadData: cannot read the record file " + fullPath + " (" + e.what() + ")", LogColor::red);
        // An exception ends as nullopt, so callers need no handler of their own.
        return std::nullopt;
    }
}

std::optional<std::string> LocalDataHandle::ReadPackaged(const std::string& relativePath) {
    return engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/" + relativePath);
}

std::optional<std::string> LocalDataHandle::ReadConfig(const std::string& relativePath) {
    // The setting picks which location the config path is resolved against.
    const bool persistent = NuvoFramework::FrameworkConfig::Instance().UsePersistantPath;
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
    const std::string bad = fullPath + BadSuffix;
    std::error_code ec;
    // The error code keeps a failed rename from throwing; the message below then gives its reason.
    // An earlier file of the same bad name is replaced.
    std::filesystem::rename(fullPath, bad, ec);
    // Forgotten even if the rename failed, so the next save writes the record afresh.
    RecordFileDigests::Forget(fullPath);
    Log::Error("LoadData: the record file " + fullPath + " is unreadable (" + reason + "); " +
                   (ec ? "it could not be moved aside: " + ec.message() : "moved to " + bad),
               LogColor::red);
}

void LocalDataHandle::ReportFailedLoad(const std::string& source, std::exception_ptr error) {
    std::string reason = "unknown error";
    try {
        // Rethrowing is the way to reach the message inside an exception_ptr; anything not derived
        // from std::exception keeps "unknown error".
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    Log::Error("LoadData: the record from " + source + " failed to load (" + reason +
                   "); it starts from the cloud copy or fresh",
               LogColor::red);
}

// Only logs; unlike SetAside it leaves the source where it is.
void LocalDataHandle::ReportUnreadable(const std::string& source, const std::string& reason) {
    Log::Error("LoadData: " + source + " is unreadable (" + reason + ")", LogColor::red);
}

}  // namespace NuvoFramework::Persistent
