/*
 * Keeps the cloud text in one local file and does the work within the call, so callbacks run
 * before the method returns.
 */
#include "data/persistence/LocalAndCloudIOEditor.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/Application.h"
#include "framework/Log.h"

namespace fs = std::filesystem;

std::string LocalAndCloudIOEditor::Folder() { return engine::Application::persistentDataPath() + "/" + CloudDire; }

void LocalAndCloudIOEditor::GetCloudSave(GetCallBack callBack) {
    // Stays when the file cannot be opened, and is still reported as a success: no save yet is an
    // empty dictionary.
    std::string text = "{}";
    std::ifstream in(Folder() + CloudFile, std::ios::binary);
    if (in) {
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    if (callBack) callBack(true, text);
}

void LocalAndCloudIOEditor::SetCloudSave(const std::string& text, BoolCallBack callBack) {
    std::error_code ec;
    // The error is not looked at here; a missing folder shows up as the failed write below.
    fs::create_directories(Folder(), ec);
    std::ofstream out(Folder() + CloudFile, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing pushes the buffered bytes out, so the stream's state covers the write itself.
    const bool written = static_cast<bool>(out.flush());
    if (!written) Log::Error("LocalAndCloudIOEditor: cannot write " + Folder() + CloudFile, LogColor::red);
    if (callBack) callBack(written);
}

void LocalAndCloudIOEditor::DeleteCloudSave(BoolCallBack callBack) {
    std::error_code ec;
    // A folder that does not exist is no error, so deleting twice also reports success.
    fs::remove_all(Folder(), ec);
    if (callBack) callBack(!ec);
}
