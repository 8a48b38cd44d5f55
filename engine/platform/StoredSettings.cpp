/*
 * Keeps one process-wide map of typed values behind a mutex and mirrors it to a JSON file. Every
 * access to the values goes through With, which reads the file on first use and runs the caller's
 * step under the lock. Save turns the map into text under that lock, then hands the text to a
 * background write, so later changes do not touch a save already handed over. Entries that fail to
 * parse are dropped one by one, and the file they came from is moved aside.
 */
#include "engine/platform/StoredSettings.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <variant>

#include "engine/core/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
// Indexed by the variant's index(), so the order must match the alternatives of Value. ParseValue
// compares against the same names.
constexpr const char* kindNames[] = {"int", "float", "string"};

struct Store {
    std::mutex mutex;
    std::optional<std::map<std::string, Value>> values;  // empty until the file is read
    int saves = 0;
};

Store& St() {
    static Store s;
    return s;
}

// The value must fit its declared type: 5.0 under "int" is refused, while a whole number under
// "float" is accepted.
std::optional<Value> ParseValue(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) return std::nullopt;
    const auto& type = entry["type"];
    const auto& v = entry["value"];
    // Out of range is malformed: a plain conversion would wrap or be undefined.
    if (type == "int" && v.is_number_integer()) {
        // The JSON library keeps non-negative integers as unsigned. Comparing those as uint64
        // first stops a huge one from turning negative and passing: 4294967297 is refused here,
        // where a cast to int would give 1.
        const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                                 : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                       v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (fits) return Value(static_cast<int>(v.get<std::int64_t>()));
        return std::nullopt;
    }
    if (type == "float" && v.is_number()) {
        const double d = v.get<double>();
        if (std::abs(d) <= std::numeric_limits<float>::max()) return Value(static_cast<float>(d));
        return std::nullopt;
    }
    if (type == "string" && v.is_string()) return Value(v.get<std::string>());
    return std::nullopt;
}

// The next save would overwrite what could not be read: the file is kept beside it.
void SetAside(const std::string& path) {
    std::error_code ec;
    // Rename replaces an earlier ".bad" file, so only the latest one set aside is kept.
    std::filesystem::rename(path, path + ".bad", ec);
    if (ec) Console::LogError("StoredSettings: " + path + " could not be moved aside: " + ec.message());
    else Console::LogError("StoredSettings: " + path + " moved to " + path + ".bad");
}

std::map<std::string, Value> ReadFile(const std::string& path) {
    std::map<std::string, Value> out;
    std::ifstream in(path, std::ios::binary);
    // No file, as on a first run, means no settings and is not logged.
    if (!in) return out;
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    // With exceptions off, a failed parse gives a discarded value, which is not an object and so
    // lands in the branch below.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) {
        Console::LogError("StoredSettings: " + path + " is not a settings file; starting with no settings");
        SetAside(path);
        return out;
    }
    bool dropped = false;
    for (auto& [key, entry] : doc.items()) {
        if (auto v = ParseValue(entry)) {
            out[key] = *v;
        } else {
            Console::LogError("StoredSettings: setting \"" + key + "\" in " + path + " is malformed and was dropped");
            dropped = true;
        }
    }
    // Moved once, after the loop. From here the good entries live only in memory until the next
    // Save writes a new file.
    if (dropped) SetAside(path);
    return out;
}

// Runs `fn` on the loaded settings under the lock.
template <class F>
auto With(F&& fn) {
    // The mutex is not recursive: `fn` must not call back into StoredSettings, or it would
    // deadlock.
    Store& s = St();
    std::lock_guard lock(s.mutex);
    // Reading under the lock keeps two threads from both loading the file on first use.
    if (!s.values) s.values = ReadFile(StoredSettings::FilePath());
    return fn(*s.values);
}

template <class T>
T Get(const std::string& key, T defaultValue) {
    return With([&](auto& values) {
        auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        // get_if gives null when the key holds another kind, so nothing is converted between int,
        // float and text.
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : defaultValue;
    });
}

void Set(const std::string& key, Value value) {
    With([&](auto& values) { values[key] = std::move(value); });
}

}  // namespace

std::string StoredSettings::FilePath() { return Application::persistentDataPath() + "/StoredSettings.json"; }

std::string StoredSettings::GetString(const std::string& key, const std::string& d) { return Get<std::string>(key, d); }
int StoredSettings::GetInt(const std::string& key, int d) { return Get<int>(key, d); }
float StoredSettings::GetFloat(const std::string& key, float d) { return Get<float>(key, d); }
void StoredSettings::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void StoredSettings::SetInt(const std::string& key, int value) { Set(key, value); }
void StoredSettings::SetFloat(const std::string& key, float value) { Set(key, value); }

bool StoredSettings::HasKey(const std::string& key) {
    return With([&](auto& values) { return values.count(key) > 0; });
}

void StoredSettings::DeleteKey(const std::string& key) {
    With([&](auto& values) { values.erase(key); });
}

void StoredSettings::DeleteAll() {
    // The map is emptied but stays loaded, so the old file is not read again and the next Save
    // writes an empty object.
    With([](auto& values) { values.clear(); });
}

bool StoredSettings::Save() {
    std::string text = With([](auto& values) {
        nlohmann::json doc = nlohmann::json::object();
        for (auto& entry : values) {
            // clang 14 cannot capture a structured binding in a lambda.
            const std::string& key = entry.first;
            const auto& v = entry.second;
            // Gives entries such as "ShopItem_7": {"type": "int", "value": -3}, the form
            // ParseValue reads.
            std::visit([&](auto& x) { doc[key] = {{"type", kindNames[v.index()]}, {"value", x}}; }, v);
        }
        // A value set from outside text may hold bytes that are not UTF-8.
        return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    });
    {
        // Taken anew, because With has already released the lock.
        std::lock_guard lock(St().mutex);
        ++St().saves;
    }
    // The disk's sync would hold the caller: a setting changed in play waits for nothing.
    WriteFileAtomicallyLater(FilePath(), std::move(text), [](const std::string& error) {
        Console::LogError("StoredSettings: settings not saved, " + error);
    });
    // Means handed over, not written; a later failure shows only in the log.
    return true;
}

std::vector<std::string> StoredSettings::Keys() {
    return With([](auto& values) {
        std::vector<std::string> keys;
        for (auto& [key, v] : values) keys.push_back(key);
        return keys;
    });
}

int StoredSettings::SaveCount() {
    std::lock_guard lock(St().mutex);
    return St().saves;
}

void StoredSettings::Reset() {
    // Must come before the values are forgotten: the next use rereads the file, which should by
    // then hold the last save.
    FinishFileWrites();
    std::lock_guard lock(St().mutex);
    St().values.reset();
    St().saves = 0;
}

}  // namespace engine
