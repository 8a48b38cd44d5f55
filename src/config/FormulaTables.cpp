/*
 * Registers two callbacks with ConfigHooks: one finds a language row by id, null when there is
 * none, and the other reads a text column of that row by name.
 */
#include "config/FormulaTables.h"

#include "config/LanguageConfig.h"
#include "config/TableAccess.h"
#include "framework/ConfigHooks.h"

void FormulaTables::Install() {
    ConfigHooks::SetLanguageTable(
        [](int id) -> const LanguageConfig* {
            LanguageConfig** row = LanguageConfig::ConfigDic().TryGet(id);
            return row ? *row : nullptr;
        },
        [](const LanguageConfig& row, const std::string& lang) -> std::optional<std::string> {
            auto value = config::tableAccess<LanguageConfig>.Read(&row, lang);
            // The named column may hold another kind, such as the integer ID; get_if then gives
            // null and the caller gets no text.
            const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
            if (!text) return std::nullopt;
            return *text;
        });
}
