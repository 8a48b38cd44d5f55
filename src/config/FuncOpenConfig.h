#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A feature that unlocks during play: its condition (`Type`, `UnlockValue`) and its unlock screen.
struct FuncOpenConfig : ConfigRow<FuncOpenConfig> {
    int ID = 0;
    int Name = 0;
    int Type = 0;
    int UnlockValue = 0;
    int UnlockDes = 0;
    int IsAni = 0;
    int MianBtnsToggle = 0;
    std::string UnlockIcon;
    float OrIconScale = 0;
    float ToIconScale = 0;
    std::string MenueName;
    std::string ToBtn;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<FuncOpenConfig>;
