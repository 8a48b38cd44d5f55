/*
 * Fetches the remote configuration and the review version, and lays table rows sent by the server
 * over the local ones. GetConfig searches the fetched document from the most specific block to the
 * most general, so it yields null until a document has been taken. Server rows arrive through
 * AddServerXLSXConfig, are merged column by column with the local row in ModifyTable, and are read
 * back through the hooks the constructor sets. The lookups hand out raw pointers, which is why
 * rows taken out of use are kept in `_replaced`.
 */
#include "platform/ZarnetConfig.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "config/CellParser.h"
#include "config/ConfigRegistry.h"
#include "engine/platform/Application.h"
#include "framework/Log.h"
#include "platform/AdapterOtherZarnet.h"
#include "platform/ZarnetServiceRequest.h"
#include "platform/ZarnetServiceSettings.h"

using nlohmann::json;

namespace {

void ReportBad(const std::string& table, const char* what) {
    Log::Error("服务器表配置错误,表" + table + what, LogColor::green);
}

bool IsIos() { return engine::Application::platform() == engine::Platform::IOS; }

// Converts without coercion: a JSON value of another type gives nothing. The floating branch
// accepts whole numbers too, so 5 becomes 5.0.
template <class T>
std::optional<T> Scalar(const json& j) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) return j.get<std::string>();
    } else if constexpr (std::is_integral_v<T>) {
        // A whole number that fits; 5.0 or "5" is not one.
        if (j.is_number_integer()) {
            auto v = j.get<std::int64_t>();
            // Larger unsigned values wrap when read as signed: 18446744073709551615 would turn
            // into -1 and then pass the range test for an int.
            if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
            if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) return static_cast<T>(v);
        }
    } else {
        if (j.is_number()) return j.get<T>();
    }
    return std::nullopt;
}

// All or nothing: [1, 2, "3"] as a list of int is refused whole, while an empty array gives an
// empty list.
template <class T>
std::optional<std::vector<T>> List(const json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<T> out;
    for (const json& e : j) {
        auto v = Scalar<T>(e);
        if (!v) return std::nullopt;
        out.push_back(std::move(*v));
    }
    return out;
}

// JSON keys are texts, so each is parsed into K: {"1": 5} gives 1 to 5. One unreadable key or
// value refuses the whole map.
template <class K, class V>
std::optional<config::OrderedMap<K, V>> Map(const json& j) {
    if (!j.is_object()) return std::nullopt;
    config::OrderedMap<K, V> out;
    for (const auto& [key, value] : j.items()) {
        K k{};
        auto v = Scalar<V>(value);
        if (!config::ParseCell(key, k) || !v) return std::nullopt;
        out.Set(std::move(k), std::move(*v));
    }
    return out;
}

template <class T>
std::optional<config::FieldValue> Wrap(std::optional<T> v) {
    if (!v) return std::nullopt;
    return config::FieldValue(std::move(*v));
}

// More lenient than the column values: both 12 and "12" give ID 12.
std::optional<int> IdOf(const json& j) {
    if (auto id = Scalar<int>(j)) return id;
    int id = 0;
    if (j.is_string() && config::ParseCell(j.get<std::string>(), id)) return id;
    return std::nullopt;
}

/// The block under `key` when it is an object.
const json* Block(const json* parent, const std::string& key) {
    if (!parent || !parent->is_object()) return nullptr;
    auto it = parent->find(key);
    return it != parent->end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

// Installs the two lookups through which table reads find server rows; an empty OverrideRow says
// that there is none.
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

// The hooks are not taken out here; their HasInstance test keeps them from reaching a destroyed
// object.
ZarnetConfig::~ZarnetConfig() = default;

engine::Routine ZarnetConfig::CheckReviewVersion() {
    // Cleared before the request, so a failed or malformed reply leaves the flag false, even after
    // an earlier check had set it.
    isReviewVersion = false;
    const ZarnetServiceSettings& s = ZarnetServiceSettings::Instance();
    // Shared with the fetch, which fills it while this routine is suspended; still empty
    // afterwards means no usable reply.
    auto reply = std::make_shared<std::optional<json>>();
    ZarnetServiceRequest::Query query;
    query.emplace_back(std::string("code"), s.reviewCode);
    query.emplace_back(std::string("type"), std::string("all"));
    co_await ZarnetServiceRequest::Fetch(s.reviewUrl, std::string("/ServerLink/server/getUrl4codeAndType"),
                                         std::move(query), std::string("Get reviewVersion"), reply);
    if (!*reply) co_return;
    auto version = (*reply)->find("reviewVersion");
    if (version == (*reply)->end() || !version->is_string()) co_return;
    // The review build runs on built-in data and never saves: only the iOS store reviews.
    if (IsIos() && version->get<std::string>() == engine::Application::version()) isReviewVersion = true;
}

engine::Routine ZarnetConfig::GetGlobalConfig() {
    const ZarnetServiceSettings& s = ZarnetServiceSettings::Instance();
    bool ios = IsIos();
    auto reply = std::make_shared<std::optional<json>>();
    ZarnetServiceRequest::Query query;
    query.emplace_back(std::string("code"), ios ? s.iosCode : s.androidCode);
    query.emplace_back(std::string("appId"), ios ? s.iosAppId : s.androidAppId);
    co_await ZarnetServiceRequest::Fetch(s.remoteConfigUrl,
                                         std::string("/client-api/rfm/client/refresh-config/get-by-code"),
                                         std::move(query), std::string("GetGlobalConfig"), reply);
    // Without a reply the document taken earlier, if there is one, stays in force.
    if (*reply) TakeConfigDocument(std::move(**reply));
}

void ZarnetConfig::TakeConfigDocument(json doc) { m_configData = std::make_unique<json>(std::move(doc)); }

// Returns a copy, which survives a later document. Null also stands for a missing key, so a caller
// cannot tell the two apart.
json ZarnetConfig::GetConfig(const std::string& key) const {
    if (!m_configData) return nullptr;
    const json* platform = Block(m_configData.get(), IsIos() ? "Ios" : "Android");
    std::string country;
    if (platform) {
        // A throw is logged and the search goes on, so the platform's and the global values can
        // still answer.
        try {
            country = AdapterOtherZarnet::Instance().GetCountryCode();
        } catch (const std::exception& e) {
            Log::Error(e);
        }
    }
    const json* countryBlock = Block(platform, country);
    const json* versionBlock = Block(countryBlock, engine::Application::version());
    // The first block holding the key wins: a key set to 1 for the platform and 2 for the country
    // gives 2. An explicit null also ends the search.
    for (const json* block : {versionBlock, countryBlock, platform, Block(m_configData.get(), "GlobalConfig")}) {
        if (!block) continue;
        if (auto it = block->find(key); it != block->end()) return *it;
    }
    return nullptr;
}

void ZarnetConfig::AddServerXLSXConfig(const std::string& jsonText, int owner) {
    json doc = json::parse(jsonText, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("服务器表配置错误: not a JSON object", LogColor::green);
        return;
    }
    for (auto& [name, rows] : doc.items()) {
        if (!rows.is_array()) continue;
        // The owner is recorded before the rows are read, so it counts even when each of them is
        // refused.
        serverTableOwners[name].insert(owner);
        for (const json& row : rows) ModifyTable(name, row);
    }
}

// Only the table names in the text matter; its rows are not compared with the stored ones.
void ZarnetConfig::RemoveServerXLSXConfig(const std::string& jsonText, int owner) {
    json doc = json::parse(jsonText, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("服务器表配置错误: not a JSON object", LogColor::green);
        return;
    }
    for (auto& [name, rows] : doc.items()) {
        if (auto owners = serverTableOwners.find(name); owners != serverTableOwners.end()) {
            owners->second.erase(owner);
            // Another owner still needs the table, so all its rows stay, including those the
            // leaving owner brought. With owners 1 and 2, removing 1 changes no row and removing 2
            // drops the table.
            if (!owners->second.empty()) continue;
            serverTableOwners.erase(owners);
        }
        auto table = serverXLSXConfig.find(name);
        if (table == serverXLSXConfig.end()) continue;
        // Moved aside instead of freed, since a reader may still hold the raw pointer from a
        // lookup.
        for (auto& [id, stored] : table->second) _replaced.push_back(std::move(stored.row));
        serverXLSXConfig.erase(table);
    }
}

// Builds a full row from a partial one. With a local row of price 10 and name "a", a server row
// giving only price 12 yields price 12 and name "a".
void ZarnetConfig::ModifyTable(const std::string& name, const json& object) {
    // Only the registered tables resolve: a name from the server builds nothing else.
    const config::ITable* table = config::ConfigRegistry::Find(name);
    if (!table) {
        ReportBad(name, "没有对应本地类");
        return;
    }
    // The object test comes first, so an array or a number in place of a row is reported like a
    // row without an ID.
    std::optional<int> id = object.is_object() && object.contains("ID") ? IdOf(object["ID"]) : std::nullopt;
    if (!id) {
        ReportBad(name, "没有配置ID字段");
        return;
    }
    // Null for an ID the local table lacks; columns the server leaves out then keep what MakeRow
    // gave them.
    const void* local = table->GetConfigByID(*id);
    std::shared_ptr<void> row = table->MakeRow();
    for (const config::ColumnInfo& column : table->Columns()) {
        std::string key(column.name);
        if (object.contains(key)) {
            if (auto value = TransJsonData(object[key], column.kind)) {
                table->Write(row.get(), column.name, std::move(*value));
                // Skips the local value below, which would otherwise overwrite the server's.
                continue;
            }
            Log::Error("服务器表配置错误,表" + name + " ID " + std::to_string(*id) + ": " + key + " is not a " +
                           std::string(config::FieldKindName(column.kind)) + ", local value kept",
                       LogColor::green);
        }
        if (local)
            if (auto value = table->Read(local, column.name)) table->Write(row.get(), column.name, std::move(*value));
    }
    Stored& slot = serverXLSXConfig[name][*id];
    // A second row for the same ID takes the place of the first, whose pointer may already be in
    // use.
    if (slot.row) _replaced.push_back(std::move(slot.row));
    // The row is held as untyped memory, so its type is stored beside it for whoever reads it.
    slot = {std::move(row), &table->RowType()};
}

// Converts to the type the column's kind calls for. An empty result means a mismatch, and
// ModifyTable then falls back to the local value.
std::optional<config::FieldValue> ZarnetConfig::TransJsonData(const json& j, config::FieldKind t) {
    using K = config::FieldKind;
    switch (t) {
        case K::Int: return Wrap(Scalar<int>(j));
        case K::Long: return Wrap(Scalar<std::int64_t>(j));
        case K::Float: return Wrap(Scalar<float>(j));
        case K::Double: return Wrap(Scalar<double>(j));
        case K::String: return Wrap(Scalar<std::string>(j));
        case K::IntList: return Wrap(List<int>(j));
        case K::FloatList: return Wrap(List<float>(j));
        case K::StringList: return Wrap(List<std::string>(j));
        case K::IntIntMap: return Wrap(Map<int, int>(j));
        case K::IntFloatMap: return Wrap(Map<int, float>(j));
        case K::StringIntMap: return Wrap(Map<std::string, int>(j));
    }
    return std::nullopt;
}

// The pointer is not owning: the row belongs to this object, and the caller must not free it.
ConfigHooks::OverrideRow ZarnetConfig::GetServerXLSXConfigById(const std::string& table, int id) const {
    auto t = serverXLSXConfig.find(table);
    if (t == serverXLSXConfig.end()) return {};
    auto r = t->second.find(id);
    if (r == t->second.end()) return {};
    return {r->second.row.get(), r->second.type};
}

// The index counts in the local list and is turned into an ID there. With local IDs 10, 20 and 30,
// index 1 asks for server row 20; a server row whose ID is not local cannot be reached by index.
ConfigHooks::OverrideRow ZarnetConfig::GetServerXLSXConfigByIndex(const std::string& table, int index) const {
    auto t = serverXLSXConfig.find(table);
    if (t == serverXLSXConfig.end()) return {};
    const config::ITable* local = config::ConfigRegistry::Find(table);
    if (!local) return {};
    auto list = local->ConfigList();
    // A negative index is refused before the cast, which would turn it into a huge unsigned
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return GetServerXLSXConfigById(table, local->IdOf(list[static_cast<std::size_t>(index)]));
}

HD_SINGLETON_INSTANTIATE(ZarnetConfig);
