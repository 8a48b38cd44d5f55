#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A tutorial tap target: the screen holding it and its path, and the hint (named by a step's `ShowID`).
struct GuideClickBtnConfig : ConfigRow<GuideClickBtnConfig> {
    int ID = 0;
    std::string UIName;
    std::string Path;
    int Tips = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<GuideClickBtnConfig>;
