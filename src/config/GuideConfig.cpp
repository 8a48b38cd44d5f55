/*
 * Binds the thirteen columns of a tutorial step. The mask tuning members are not listed, so reads
 * and writes by name cannot reach them.
 */
#include "config/GuideConfig.h"

const config::Fields<GuideConfig::Self>& GuideConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),          HD_FIELD(TutorialTP), HD_FIELD(EndTP),   HD_FIELD(Type),       HD_FIELD(ShowID),
        HD_FIELD(CustomParam), HD_FIELD(ClassName),  HD_FIELD(StarID),  HD_FIELD(AutoNextID), HD_FIELD(SaveID),
        HD_FIELD(IsSave),      HD_FIELD(Delay),      HD_FIELD(UnlockID)};
    return fields;
}

template class ConfigRow<GuideConfig>;
