#pragma once
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

struct LanguageConfig;

/// How the framework reaches the config tables and the server's row overrides, which
/// stand above it in the build: the layers that own them install these hooks (the config
/// tables at start-up, the override store when it is made). Until then lookups find
/// no overrides and no texts. Main thread only.
class ConfigHooks {
public:
    /// A row of the server override store; `row` stays valid until the engine resets.
    struct OverrideRow {
        const void* row = nullptr;
        const std::type_info* type = nullptr;
    };
    using OverrideLookup = std::function<OverrideRow(const std::string& table, int key)>;

    /// The override store's lookups by id and by position in the local list.
    static void SetOverrides(OverrideLookup byId, OverrideLookup byIndex);
    static void ClearOverrides();
    static OverrideRow OverrideById(const std::string& table, int id);
    static OverrideRow OverrideByIndex(const std::string& table, int index);

    /// The language table: a row by id without logging (null when absent), and a row's
    /// text in the column named exactly `lang` (nothing when there is no such column).
    using LanguageRowLookup = std::function<const LanguageConfig*(int id)>;
    using LanguageColumn = std::function<std::optional<std::string>(const LanguageConfig& row, const std::string& lang)>;
    static void SetLanguageTable(LanguageRowLookup row, LanguageColumn column);
    static const LanguageConfig* LanguageRow(int id);
    static std::optional<std::string> LanguageText(const LanguageConfig& row, const std::string& lang);
};
