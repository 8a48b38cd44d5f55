/*
 * Copies the known keys of the parsed stream config into typed fields, so the config text must
 * have been parsed before it is called.
 */
#include "framework/ProjectStreamData.h"

#include "framework/ProjectStreamConfig.h"

void ProjectStreamData::SetValue() {
    showLog = ProjectStreamConfig::GetStreamConfigBool("showLog");
    Reporter = ProjectStreamConfig::GetStreamConfigBool("Reporter");
    IsGM = ProjectStreamConfig::GetStreamConfigBool("IsGM");
    UpdateResouseVersion = ProjectStreamConfig::GetStreamConfigString("UpdateResouseVersion");
    Lang = ProjectStreamConfig::GetStreamConfigString("Lang");
}
