/*
 * Keeps the installed callbacks in one shared set and forwards each lookup to its callback, or
 * returns an empty result while that callback is unset. The setters replace callbacks in pairs, so
 * installing again drops the former pair.
 */
#include "framework/ConfigHooks.h"

namespace {
struct Hooks {
    ConfigHooks::OverrideLookup byId, byIndex;
    ConfigHooks::LanguageRowLookup languageRow;
    ConfigHooks::LanguageColumn languageColumn;
};
// Built on first use, so a hook installed during another source's static initialisation still
// finds the set constructed.
Hooks& H() {
    static Hooks h;
    return h;
}
}  // namespace

void ConfigHooks::SetOverrides(OverrideLookup byId, OverrideLookup byIndex) {
    H().byId = std::move(byId);
    H().byIndex = std::move(byIndex);
}

// Null empties both functions, which the lookups test before calling; an empty std::function
// throws when called.
void ConfigHooks::ClearOverrides() { SetOverrides(nullptr, nullptr); }

ConfigHooks::OverrideRow ConfigHooks::OverrideById(const std::string& table, int id) {
    return H().byId ? H().byId(table, id) : OverrideRow{};
}

ConfigHooks::OverrideRow ConfigHooks::OverrideByIndex(const std::string& table, int index) {
    return H().byIndex ? H().byIndex(table, index) : OverrideRow{};
}

void ConfigHooks::SetLanguageTable(LanguageRowLookup row, LanguageColumn column) {
    H().languageRow = std::move(row);
    H().languageColumn = std::move(column);
}

const LanguageConfig* ConfigHooks::LanguageRow(int id) { return H().languageRow ? H().languageRow(id) : nullptr; }

std::optional<std::string> ConfigHooks::LanguageText(const LanguageConfig& row, const std::string& lang) {
    return H().languageColumn ? H().languageColumn(row, lang) : std::nullopt;
}
