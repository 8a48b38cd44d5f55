#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "config/FieldValue.h"
#include "engine/core/Routine.h"
#include "framework/ConfigHooks.h"
#include "framework/Singleton.h"

/// What the maker's servers tell the game: the remote configuration (switches read by
/// key per platform, country and app version), the review-version flag, and server rows
/// that replace local config rows of the same id wherever the game looks rows up
/// through `Formula.GetConfig`; the local tables stay unchanged. Main thread only.
class ZarnetConfig : public NuvoFramework::Singleton::Singleton<ZarnetConfig> {
public:
    ZarnetConfig();
    ~ZarnetConfig() override;

    /// True when the server names this app version as the one under store review: the
    /// records then load from the cloud copy and are not written. Set on the main thread
    /// before the records load, and only on iOS.
    bool isReviewVersion = false;

    /// Fetches the review version; the caller waits for it. Any failure leaves the flag false.
    engine::Routine CheckReviewVersion();
    /// Fetches the remote configuration; the caller waits for it. A failure or a time-out
    /// keeps the previous document (or none).
    engine::Routine GetGlobalConfig();
    /// The value of `key`: the app-version block of the current country of the platform
    /// wins over the country block, the platform block and `GlobalConfig`; null when none
    /// holds it or no document was fetched.
    nlohmann::json GetConfig(const std::string& key) const;
    /// Keeps `doc` as the remote configuration, as a fetch that worked does.
    void TakeConfigDocument(nlohmann::json doc);
    /// True once a document was fetched.
    bool HasConfigData() const { return m_configData != nullptr; }

    /// `json`: table names (row class names) to arrays of row objects. Each object needs
    /// "ID"; its other keys set the columns of the same name, and missing columns are
    /// copied from the local row of that id (left at their defaults for a new id).
    /// Unknown tables, objects without "ID" and values of the wrong kind are logged and
    /// skipped. Keys whose value is not an array are left to the caller. `owner` (an
    /// activity's instance) becomes one of the owners of each table's server rows.
    void AddServerXLSXConfig(const std::string& json, int owner = 0);
    /// Drops `owner`'s hold on each table named by a top-level key of `json`; the table's
    /// server rows go with its last owner, since two activities may override one table.
    void RemoveServerXLSXConfig(const std::string& json, int owner = 0);
    /// Builds and stores one server row of `tableName` from `row`.
    void ModifyTable(const std::string& tableName, const nlohmann::json& row);
    /// The override row of `table` and `id`, or an empty answer.
    ConfigHooks::OverrideRow GetServerXLSXConfigById(const std::string& table, int id) const;
    /// The override row for the id of the local row at `index` of the table's list.
    ConfigHooks::OverrideRow GetServerXLSXConfigByIndex(const std::string& table, int index) const;

    /// A column value of `kind` from a JSON value: numbers for the number kinds (whole
    /// ones for the whole kinds), text for text, arrays for lists, objects for maps.
    /// Nothing when the value is not of the column's kind.
    static std::optional<config::FieldValue> TransJsonData(const nlohmann::json& jsonData, config::FieldKind t);

private:
    struct Stored {
        std::shared_ptr<void> row;
        const std::type_info* type = nullptr;
    };
    std::unique_ptr<nlohmann::json> m_configData;
    std::map<std::string, std::map<int, Stored>, std::less<>> serverXLSXConfig;
    std::map<std::string, std::set<int>, std::less<>> serverTableOwners;
    std::vector<std::shared_ptr<void>> _replaced;  // rows handed out earlier stay valid
};

HD_SINGLETON_EXTERN(ZarnetConfig);
