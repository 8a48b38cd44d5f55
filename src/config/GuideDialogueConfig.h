#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A tutorial dialogue line: speaker, text, placement and mask (named by a step's `ShowID`).
struct GuideDialogueConfig : ConfigRow<GuideDialogueConfig> {
    int ID = 0;
    int TP = 0;
    int Tips = 0;
    int CharName = 0;
    float ScaleX = 0;
    float CharScale = 0;
    float AnchoredY = 0;
    std::string CharPath;
    float MaskAlpha = 0;
    int IsShowOne = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<GuideDialogueConfig>;
