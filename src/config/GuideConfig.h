#pragma once
#include <string>

#include "config/ConfigRow.h"
#include "engine/math/Vector3.h"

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
    // Tuning of the guide's hole mask: no column fills these; the guide reads them from
    // one shared instance.
    float shrinkTime = 0.2f;
    engine::Vector3 handImageOffset{0.5f, 0, 0};
    float thresholdCircle = 0.3f;
    float thresholdRect = 0.01f;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<GuideConfig>;
