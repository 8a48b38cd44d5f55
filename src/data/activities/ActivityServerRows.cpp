/*
 * Cuts an activity's JSON content down to what may be installed as server rows. `Filter` walks the
 * top-level keys and hands the rows of listed tables to `FilterRow`, which checks the ID first and
 * then tests each column for existence and for its value. A bad column costs only that column, a
 * bad ID the whole row, and an unlisted table all its rows, with a log line for each drop. Screen
 * paths also depend on the static `IsRegisteredScreen` hook, which has to be set before filtering.
 */
#include "data/activities/ActivityServerRows.h"

#include <array>
#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "config/ConfigRegistry.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

namespace {

using nlohmann::json;

// The tables of the combination activity's own features.
constexpr std::array<std::string_view, 12> Tables{
    "CombinationActivityConfig", "GachaByTotalTimesConfig", "ActivityGachaConfig",   "PassRewardsByPoolConfig",
    "PassRewardsPoolConfig",     "ActivityPassRewardConfig", "TaskByPoolConfig",     "TaskPoolConfig",
    "TrialLevelConfig",          "TrialLevelCharacterPoolConfig", "GiftPackByPoolConfig", "GiftPackPoolConfig"};
// Columns that name a screen the game opens.
constexpr std::array<std::string_view, 3> ScreenColumns{"UI", "EntryPop", "MenueName"};
// The closing slash is part of the test: a path starting "Prefabs/UI/ActivityOld/" matches neither
// prefix.
constexpr std::array<std::string_view, 2> ScreenFolders{"Prefabs/UI/Activity/", "Prefabs/UI/CombinationActivity/"};
// Ids, counts, times and prices of these tables; -1 stands for "none" or "no limit".
constexpr std::int64_t MinWhole = -1, MaxWhole = 1'000'000'000;
constexpr double MaxFraction = 1'000'000;
constexpr std::size_t MaxText = 256;

void Drop(const std::string& table, const std::string& what) {
    Log::Error("服务器表配置错误,表" + table + ": " + what + " dropped", LogColor::green);
}

template <class Array>
bool Holds(const Array& names, std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

bool NumberInRange(const json& v) {
    if (v.is_number_integer()) {
        // Compared as unsigned, because 18446744073709551615 converted to a signed 64-bit number
        // would be -1 and pass as "none".
        if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(MaxWhole);
        const std::int64_t n = v.get<std::int64_t>();
        return n >= MinWhole && n <= MaxWhole;
    }
    if (v.is_number_float()) return std::isfinite(v.get<double>()) && std::abs(v.get<double>()) <= MaxFraction;
    return true;  // not a number: its kind is checked where it is installed
}

// A sprite or asset path below the data root.
bool PlainPath(const std::string& text) {
    return text.size() <= MaxText && text.find("..") == std::string::npos && text.find('\\') == std::string::npos &&
           text.find(':') == std::string::npos && (text.empty() || text.front() != '/');
}

bool ActivityScreen(const std::string& path) {
    bool inFolder = false;
    for (std::string_view folder : ScreenFolders) inFolder = inFolder || path.starts_with(folder);
    // The prefix alone is not enough: "Prefabs/UI/Activity/../Shop/X" has it, and `PlainPath`
    // turns it away for the "..". The hook is tested before the call because calling an empty
    // `std::function` throws.
    return inFolder && PlainPath(path) && ActivityServerRows::IsRegisteredScreen &&
           ActivityServerRows::IsRegisteredScreen(path);
}

bool ValueAllowed(std::string_view column, const json& v) {
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        return Holds(ScreenColumns, column) ? ActivityScreen(text) : PlainPath(text);
    }
    // Elements are checked under the same column name, so a list in a screen column needs a
    // registered screen in each place. One bad element rejects the whole value; an empty list
    // passes.
    if (v.is_array() || v.is_object()) {
        for (const json& e : v)
            if (!ValueAllowed(column, e)) return false;
        return true;
    }
    return NumberInRange(v);
}

bool HasColumn(const config::ITable& table, std::string_view name) {
    for (const config::ColumnInfo& c : table.Columns())
        if (c.name == name) return true;
    return false;
}

std::optional<json> FilterRow(const std::string& tableName, const config::ITable& table, const json& row) {
    // For a row that is no object, `end()` stands for "no ID", so both cases share one exit.
    const auto id = row.is_object() ? row.find("ID") : row.end();
    if (id == row.end() || !id->is_number_integer() || id->get<std::int64_t>() < 1 || id->get<std::int64_t>() > MaxWhole) {
        Drop(tableName, "a row without a valid ID");
        return std::nullopt;
    }
    json kept = json::object();
    for (const auto& [key, value] : row.items()) {
        const std::string where = "ID " + std::to_string(id->get<std::int64_t>()) + " column " + key;
        if (!HasColumn(table, key)) Drop(tableName, where + " (no such column)");
        else if (!ValueAllowed(key, value)) Drop(tableName, where + " (value out of range)");
        else kept[key] = value;
    }
    return kept;
}

}  // namespace

std::string ActivityServerRows::Filter(const std::string& content) {
    // With exceptions off, unreadable text gives a discarded value, which is no object and leaves
    // by the next line.
    const json doc = json::parse(content, nullptr, false);
    if (!doc.is_object()) return {};
    json kept = json::object();
    for (const auto& [name, value] : doc.items()) {
        if (!value.is_array()) {
            kept[name] = value;
            continue;
        }
        const config::ITable* table = Holds(Tables, name) ? config::ConfigRegistry::Find(name) : nullptr;
        if (!table) {
            Drop(name, "a table no activity feature uses");
            continue;
        }
        json rows = json::array();
        for (const json& row : value)
            if (std::optional<json> r = FilterRow(name, *table, row)) rows.push_back(std::move(*r));
        // A table whose rows were all dropped stays as an empty array.
        kept[name] = std::move(rows);
    }
    return kept.dump();
}

}  // namespace NuvoFramework::Persistent
