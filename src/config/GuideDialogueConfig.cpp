/*
 * Binds the dialogue row's members to table cells in the order listed, and instantiates the shared
 * row code once for the program.
 */
#include "config/GuideDialogueConfig.h"

const config::Fields<GuideDialogueConfig::Self>& GuideDialogueConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),        HD_FIELD(TP),        HD_FIELD(Tips),     HD_FIELD(CharName),  HD_FIELD(ScaleX),
        HD_FIELD(CharScale), HD_FIELD(AnchoredY), HD_FIELD(CharPath), HD_FIELD(MaskAlpha), HD_FIELD(IsShowOne)};
    return fields;
}

template class ConfigRow<GuideDialogueConfig>;
