/*
 * Finds a data file by folder and id and reads it as a JSON object. A missing file, a read failure
 * and text that is no object each end in one log line and an empty result, which callers must test
 * before use.
 */
#include "data/battledata/BattleDataFile.h"

#include <stdexcept>

#include "data/json/JsonMapper.h"
#include "framework/Log.h"
#include "resources/AssetPathManager.h"
#include "resources/DocumentAccessor.h"

namespace {

// Adds no separator, so the folder must end in a slash: "Config/BuffData/" and 5 give
// "Config/BuffData/5.bin".
std::string Relative(const std::string& folder, int id) { return folder + std::to_string(id) + ".bin"; }

}  // namespace

std::string BattleDataFile::FileUri(const std::string& folder, int id) {
    return AssetPathManager::Instance().GetStreamAssetDataPath(Relative(folder, id), true);
}

std::optional<data::JsonValue> BattleDataFile::Read(const std::string& folder, int id) {
    // The loader gets the plain path; the URI form is for log lines.
    const std::string path = AssetPathManager::Instance().GetStreamAssetDataPath(Relative(folder, id), false);
    std::optional<std::string> text;
    try {
        text = DocumentAccessor::LoadFileDataStr(path);
    } catch (const std::runtime_error& e) {
        Log::Error("BattleDataFile: cannot read " + FileUri(folder, id) + " (" + e.what() + ")", LogColor::red);
        return std::nullopt;
    }
    if (!text) {
        Log::Error("BattleDataFile: no file " + FileUri(folder, id), LogColor::red);
        return std::nullopt;
    }
    try {
        std::optional<data::JsonValue> json = data::JsonMapper::Parse(*text);
        // Valid JSON that is an array or a number falls through to the same report as text that
        // cannot be parsed.
        if (json && json->is_object()) return json;
    } catch (const data::JsonReadError&) {
    }
    Log::Error("策划数据错误: " + FileUri(folder, id) + " 不是数据对象", LogColor::red);
    return std::nullopt;
}

void BattleDataFile::ReportBadMember(const std::string& source, const std::string& reason) {
    Log::Error("策划数据错误: " + source + " 读不出 (" + reason + ")", LogColor::red);
}

void BattleDataFile::ReportMissingMember(const std::string& source, const char* key) {
    Log::Error("策划数据错误: " + source + " 缺少 " + key, LogColor::red);
}
