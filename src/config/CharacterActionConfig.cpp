#include "config/CharacterActionConfig.h"

const config::Fields<CharacterActionConfig::Self>& CharacterActionConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Type), HD_FIELD(SkillID), HD_FIELD(NorSkillID), HD_FIELD(MoveSpeedMin), HD_FIELD(MoveSpeedMax), HD_FIELD(PatrolY), HD_FIELD(PatrolX), HD_FIELD(BridsPos), HD_FIELD(MoveBackSpeed), HD_FIELD(Height), HD_FIELD(AniBaseSpeed), HD_FIELD(MaxAttackRange), HD_FIELD(MinAttackRange), HD_FIELD(AutoHouseNorAttackDis), HD_FIELD(ActionID)};
    return fields;
}
