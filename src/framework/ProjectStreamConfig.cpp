/*
 * Loads a key:value text file into a map, derives a typed record from it and applies that record
 * to the scene and the log. Install awaits the load; the load empties the map, fetches the text,
 * parses it in the success callback and then rebuilds the record through the getters, whether or
 * not the read succeeded. The map, the record and the last read error share one process-wide
 * State, so they describe the latest load. The getters answer with raw map values, while the
 * record has lost the switches that its source or build rules out.
 */
#include "framework/ProjectStreamConfig.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Uri.h"
#include "framework/FirstLoadHelp.h"
#include "framework/GUITest.h"
#include "framework/Log.h"

namespace {

// `dic` holds the text as parsed and `data` what is left after the checks, so they can disagree:
// IsGM may read true in the map and false in the record.
struct State {
    std::map<std::string, std::string> dic;
    ProjectStreamData data;
    std::optional<std::string> readError;  // set when the last load found no readable file
};

// `hooked` stands outside State, so a reset empties the state but does not add the hook a second
// time.
State& St() {
    static State s;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::AddResetHook([] { s = State{}; });
    }
    return s;
}

// NUL counts as blank too. The result is a view into the argument and must not outlive it.
std::string_view Trimmed(std::string_view v) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '\0'; };
    while (!v.empty() && blank(v.front())) v.remove_prefix(1);
    while (!v.empty() && blank(v.back())) v.remove_suffix(1);
    return v;
}

// Ignores case and surrounding blanks, so " TRUE\r" is true; "yes" and "1" are refused and leave
// `out` as it was.
bool ParseBool(std::string_view text, bool& out) {
    auto v = Trimmed(text);
    auto equals = [&](std::string_view word) {
        if (v.size() != word.size()) return false;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(v[i])) != word[i]) return false;
        return true;
    };
    if (equals("true")) return out = true, true;
    if (equals("false")) return out = false, true;
    return false;
}

bool ParseInt(std::string_view text, int& out) {
    auto v = Trimmed(text);
    // from_chars takes a leading '-' but no '+'.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole text has to be the number: "4x" stops at the x and fails, as does a value outside
    // int. `out` is written only after this check.
    if (v.empty() || ec != std::errc{} || end != v.data() + v.size()) return false;
    out = value;
    return true;
}

// Null when the key is missing. The pointer leads into the live map and dies with the next parse
// or load.
const std::string* Find(const std::string& key) {
    auto& dic = St().dic;
    auto it = dic.find(key);
    return it == dic.end() ? nullptr : &it->second;
}

// Keeps exactly one child `name` under `parent` when `wanted`, none otherwise.
template <class Make>
void Keep(engine::SceneObject* parent, const char* name, bool wanted, Make make) {
    engine::Transform* existing = parent->transform()->Find(name);
    // `make` runs only when the child is missing, so a repeated Install keeps the object that is
    // already there.
    if (wanted && !existing) {
        engine::SceneObject* made = make();
        made->transform()->SetParent(parent->transform(), false);
    } else if (!wanted && existing) {
        engine::DestroyNow(existing->gameObject());
    }
}

}  // namespace

bool ProjectStreamConfig::DeveloperPanelBuilt() {
#ifdef HD_DEVELOPER_PANEL
    return true;
#else
    return false;
#endif
}

engine::SceneObject* ProjectStreamConfig::ConfigsObj() { return engine::SceneObject::Find("Configs"); }

engine::Routine ProjectStreamConfig::Install() {
    co_await LoadProjectStreamConfig();
    ProjectStreamData& data = St().data;
    engine::SceneObject* configs = ConfigsObj();
    if (configs) {
        Keep(configs, "Reporter", data.Reporter, [] { return engine::SceneObject::Create("Reporter"); });
        Keep(configs, "GM", data.IsGM, [] {
            engine::SceneObject* gm = engine::SceneObject::Create("GM");
            gm->AddComponent<GUITest>();
            // A missing parent matters only if something was to be put under it.
            return gm;
        });
    } else if (data.Reporter || data.IsGM) {
        Log::Warning("ProjectStreamConfig: no \"Configs\" object; log viewer and developer panel left out", LogColor::green);
    }
    // Nothing else would tell why the log falls silent.
    if (St().readError && !data.showLog)
        Log::Warning("ProjectStreamConfig: " + std::string(FilePath) + " could not be read (" + *St().readError +
                         "); every further log line is switched off",
                     LogColor::yellow);
    // Last on purpose: with showLog false, the warnings above would be lost if the log were
    // switched off first.
    Log::SetEnable(data.showLog);
}

engine::Routine ProjectStreamConfig::LoadProjectStreamConfig() {
    const std::string address = FirstLoadHelp::GetStreamAssetPath(FilePath);
    // A failed read never reaches AnalysisData; without this the keys of an earlier load would
    // survive and be applied again.
    St().dic.clear();
    // Named, not a temporary: g++ 12 destroys temporaries of a co_await operand twice.
    std::function<void(const FirstLoadHelp::Request&)> onLoaded = [](const FirstLoadHelp::Request& r) {
        AnalysisData(r->text());
    };
    std::function<void(const FirstLoadHelp::Request&)> onFailed = [](const FirstLoadHelp::Request& r) {
        St().readError = r->error();
    };
    // Clears the error of an earlier load, since a successful read does not touch it.
    St().readError.reset();
    co_await FirstLoadHelp::ILoadWebAsset(address, onLoaded, onFailed);
    // Built as a local so that the shared record is replaced only after both checks below have
    // run.
    ProjectStreamData data;
    data.SetValue();
    // The panel and the log viewer open the game's internals: a file from the network
    // never switches them on, and a build without the panel ignores the switch anywhere.
    if (!engine::Uri(address).IsFile() && (data.IsGM || data.Reporter)) {
        Log::Warning("ProjectStreamConfig: IsGM and Reporter ignored in a stream config fetched from " + address,
                     LogColor::green);
        data.IsGM = false;
        data.Reporter = false;
    }
    if (data.IsGM && !DeveloperPanelBuilt()) {
        Log::Warning("ProjectStreamConfig: IsGM ignored in a build without the developer panel", LogColor::green);
        data.IsGM = false;
    }
    St().data = std::move(data);
}

// Splits each line at its first colon and drops whatever follows a second one: "a:1:2" stores "1"
// under "a". Lines without a colon are skipped, a repeated key keeps its last value, and the '\r'
// of a CRLF line stays in the value.
void ProjectStreamConfig::AnalysisData(const std::string& text) {
    std::map<std::string, std::string> dic;
    std::size_t start = 0;
    // `<=` also visits the empty rest after a final newline, which has no colon and adds nothing.
    // When no newline is left, `end` is the size and `start` passes it, ending the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (auto colon = line.find(':'); colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            value = value.substr(0, value.find(':'));
            dic[std::string(line.substr(0, colon))] = std::string(value);
        }
        start = end + 1;
    }
    St().dic = std::move(dic);
}

bool ProjectStreamConfig::GetStreamConfigBool(const std::string& key) {
    bool v = false;
    TryeGetStreamConfigBool(key, v);
    return v;
}

std::string ProjectStreamConfig::GetStreamConfigString(const std::string& key) {
    std::string v;
    TryeGetStreamConfigString(key, v);
    return v;
}

int ProjectStreamConfig::GetStreamConfigInt(const std::string& key) {
    int v = 0;
    TryeGetStreamConfigInt(key, v);
    return v;
}

// The result tells whether the key exists, not whether its text parsed: "IsGM:yes" returns true
// with `value` false.
bool ProjectStreamConfig::TryeGetStreamConfigBool(const std::string& key, bool& value) {
    value = false;
    const std::string* text = Find(key);
    if (text && !ParseBool(*text, value)) value = false;
    return text != nullptr;
}

bool ProjectStreamConfig::TryeGetStreamConfigString(const std::string& key, std::string& value) {
    const std::string* text = Find(key);
    value = text ? *text : std::string();
    return text != nullptr;
}

// As with the bool form, a present but unparsable number returns true with `value` 0.
bool ProjectStreamConfig::TryeGetStreamConfigInt(const std::string& key, int& value) {
    value = 0;
    const std::string* text = Find(key);
    if (text && !ParseInt(*text, value)) value = 0;
    return text != nullptr;
}

// A reference to the live map, so its contents change with the next load.
const std::map<std::string, std::string>& ProjectStreamConfig::StreamConfigDic() { return St().dic; }

const ProjectStreamData& ProjectStreamConfig::projectStreamData() { return St().data; }
