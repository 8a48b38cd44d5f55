#include "platform/ZarnetConfig.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "config/CellParser.h"
#include "config/ConfigRegistry.h"
#include "framework/Log.h"

namespace {

// The value of a column kind from a JSON value, through the cell syntax of the tables:
// lists as "a;b", maps as "k|v;k|v". Nothing when it does not convert.
template <std::size_t... I>
config::FieldValue EmptyOfKind(std::size_t kind, std::index_sequence<I...>) {
    config::FieldValue v;
    ((kind == I ? (void)v.emplace<I>() : void()), ...);
    return v;
}

std::string CellText(const nlohmann::json& j) {
    if (j.is_string()) return j.get<std::string>();
    std::string out;
    if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) out += (i ? ";" : "") + CellText(j[i]);
        return out;
    }
    if (j.is_object()) {
        bool first = true;
        for (auto& [k, v] : j.items()) {
            out += (first ? "" : ";") + k + "|" + CellText(v);
            first = false;
        }
        return out;
    }
    return j.is_null() ? "" : j.dump();
}

std::optional<config::FieldValue> Convert(config::FieldKind kind, const nlohmann::json& j) {
    config::FieldValue v = EmptyOfKind(static_cast<std::size_t>(kind),
                                       std::make_index_sequence<std::variant_size_v<config::FieldValue>>{});
    std::string text = CellText(j);
    bool ok = std::visit([&](auto& member) { return config::ParseCell(text, member); }, v);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<int> IdOf(const nlohmann::json& j) {
    if (j.is_number_integer()) return j.get<int>();
    int id = 0;
    if (j.is_string() && config::ParseCell(j.get<std::string>(), id)) return id;
    return std::nullopt;
}

void ReportBad(const std::string& table, const char* what) {
    Log::Error("服务器表配置错误,表" + table + what, LogColor::green);
}

}  // namespace

ZarnetConfig::ZarnetConfig() {
    // Reached through the instance at each call, so a dropped instance answers nothing.
    ConfigHooks::SetOverrides(
        [](const std::string& table, int id) {
            return HasInstance() ? Instance().GetServerXLSXConfigById(table, id) : ConfigHooks::OverrideRow{};
        },
        [](const std::string& table, int index) {
            return HasInstance() ? Instance().GetServerXLSXConfigByIndex(table, index) : ConfigHooks::OverrideRow{};
        });
}

ZarnetConfig::~ZarnetConfig() = default;

void ZarnetConfig::AddServerXLSXConfig(const std::string& json) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("服务器表配置错误: not a JSON object", LogColor::green);
        return;
    }
    for (auto& [name, rows] : doc.items()) {
        const config::ITable* table = config::ConfigRegistry::Find(name);
        if (!table) {
            ReportBad(name, "没有对应本地类");
            continue;
        }
        if (!rows.is_array()) {
            Log::Error("服务器表配置错误,表" + name + ": rows are not an array", LogColor::green);
            continue;
        }
        for (const auto& object : rows) {
            std::optional<int> id = object.is_object() && object.contains("ID") ? IdOf(object["ID"]) : std::nullopt;
            if (!id) {
                ReportBad(name, "没有配置ID字段");
                continue;
            }
            const void* local = table->GetConfigByID(*id);
            std::shared_ptr<void> row = table->MakeRow();
            for (const config::ColumnInfo& column : table->Columns()) {
                std::string key(column.name);
                if (object.contains(key)) {
                    if (auto value = Convert(column.kind, object[key])) {
                        table->Write(row.get(), column.name, std::move(*value));
                        continue;
                    }
                    Log::Error("服务器表配置错误,表" + name + " ID " + std::to_string(*id) + ": " + key + " is not a " +
                                   std::string(config::FieldKindName(column.kind)) + ", local value kept",
                               LogColor::green);
                }
                if (local)
                    if (auto value = table->Read(local, column.name)) table->Write(row.get(), column.name, std::move(*value));
            }
            Stored& slot = _serverConfigs[name][*id];
            if (slot.row) _replaced.push_back(std::move(slot.row));
            slot = {std::move(row), &table->RowType()};
        }
    }
}

ConfigHooks::OverrideRow ZarnetConfig::GetServerXLSXConfigById(const std::string& table, int id) const {
    auto t = _serverConfigs.find(table);
    if (t == _serverConfigs.end()) return {};
    auto r = t->second.find(id);
    if (r == t->second.end()) return {};
    return {r->second.row.get(), r->second.type};
}

ConfigHooks::OverrideRow ZarnetConfig::GetServerXLSXConfigByIndex(const std::string& table, int index) const {
    auto t = _serverConfigs.find(table);
    if (t == _serverConfigs.end()) return {};
    const config::ITable* local = config::ConfigRegistry::Find(table);
    if (!local) return {};
    auto list = local->ConfigList();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return GetServerXLSXConfigById(table, local->IdOf(list[static_cast<std::size_t>(index)]));
}

engine::Routine ZarnetConfig::CheckReviewVersion() {
    isReviewVersion = false;
    co_return;
}

engine::Routine ZarnetConfig::GetGlobalConfig() { co_return; }
