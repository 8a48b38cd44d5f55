#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/ConfigHooks.h"
#include "framework/Singleton.h"

/// The remote configuration service. So far it holds the server's config row overrides:
/// rows sent by the server that replace local rows of the same id wherever the game
/// looks rows up through `Formula.GetConfig`; the local tables stay unchanged.
/// Main thread only.
class ZarnetConfig : public NuvoFramework::Singleton::Singleton<ZarnetConfig> {
public:
    ZarnetConfig();
    ~ZarnetConfig() override;

    /// True when the server names this app version as the one under store review: the
    /// records then load from the cloud copy and are not written. Set on the main thread
    /// before the records load.
    bool isReviewVersion = false;

    /// So far the sample build has no review service: the flag is cleared and stays so.
    engine::Routine CheckReviewVersion();
    /// So far the sample build has no remote configuration: the stored one stays.
    engine::Routine GetGlobalConfig();

    /// `json`: table names (row class names) to arrays of row objects. Each object needs
    /// "ID"; its other keys set the columns of the same name, and missing columns are
    /// copied from the local row of that id (left at their defaults for a new id).
    /// Unknown tables and objects without "ID" are logged and skipped.
    void AddServerXLSXConfig(const std::string& json);
    /// The override row of `table` and `id`, or an empty answer.
    ConfigHooks::OverrideRow GetServerXLSXConfigById(const std::string& table, int id) const;
    /// The override row for the id of the local row at `index` of the table's list.
    ConfigHooks::OverrideRow GetServerXLSXConfigByIndex(const std::string& table, int index) const;

private:
    struct Stored {
        std::shared_ptr<void> row;
        const std::type_info* type = nullptr;
    };
    std::map<std::string, std::map<int, Stored>, std::less<>> _serverConfigs;
    std::vector<std::shared_ptr<void>> _replaced;  // rows handed out earlier stay valid
};
