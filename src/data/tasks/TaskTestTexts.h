/*
 * Test helper that writes the given texts into an in-memory CSV table and hands it to the language
 * and formula loaders.
 */
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "config/FormulaTables.h"
#include "config/LanguageConfig.h"

/// Loads a language table holding these texts, the same in every language.
inline void SetTaskTexts(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string table = "ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n";
    for (const auto& [id, text] : texts) {
        table += std::to_string(id);
        // Six copies match the six language columns after ID. The text goes in unquoted, so it
        // should hold no comma.
        for (int column = 0; column < 6; ++column) table += "," + text;
        table += "\n";
    }
    LanguageConfig::SetString(table);
    LanguageConfig::SetValue();
    FormulaTables::Install();
}
