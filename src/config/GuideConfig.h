#pragma once
#include <string>

#include "config/ConfigRow.h"

/// One tutorial step; `ShowID` names the dialogue or tap-target row the step shows.
struct GuideConfig : ConfigRow<GuideConfig> {
    int ID = 0;
    int TutorialTP = 0;
    int EndTP = 0;
    int Type = 0;
    int ShowID = 0;
    config::StringList CustomParam;
    std::string ClassName;
    int StarID = 0;
    int AutoNextID = 0;
    int SaveID = 0;
    int IsSave = 0;
    float Delay = 0;
    int UnlockID = 0;
    static const config::Fields<Self>& ConfigColumns();
};
