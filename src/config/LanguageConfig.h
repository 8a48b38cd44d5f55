#pragma once
#include <string>

#include "config/ConfigRow.h"

/// One displayed text in every language; the language code names the column.
struct LanguageConfig : ConfigRow<LanguageConfig> {
    int ID = 0;
    std::string CN;
    std::string TC;
    std::string VI;
    std::string EN;
    std::string TH;
    std::string KR;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<LanguageConfig>;
