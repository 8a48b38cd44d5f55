#include "config/CharacterActionConfig.h"

#include <utility>

#include <fmt/format.h>

#include "framework/Log.h"

const config::Fields<CharacterActionConfig::Self>& CharacterActionConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Type), HD_FIELD(SkillID), HD_FIELD(NorSkillID), HD_FIELD(MoveSpeedMin), HD_FIELD(MoveSpeedMax), HD_FIELD(PatrolY), HD_FIELD(PatrolX), HD_FIELD(BridsPos), HD_FIELD(MoveBackSpeed), HD_FIELD(Height), HD_FIELD(AniBaseSpeed), HD_FIELD(MaxAttackRange), HD_FIELD(MinAttackRange), HD_FIELD(AutoHouseNorAttackDis), HD_FIELD(ActionID)};
    return fields;
}

void CharacterActionConfig::CheckRow() {
    for (auto [name, speed] : {std::pair{"MoveSpeedMin", &MoveSpeedMin}, std::pair{"MoveSpeedMax", &MoveSpeedMax}}) {
        if (!(*speed < 0)) continue;
        Log::Error(fmt::format("策划配置错误 CharacterActionConfig ID:{} 的{} {} 小于0，按{}移动", ID, name, *speed, -*speed),
                   LogColor::green);
        *speed = -*speed;
    }
}

template class ConfigRow<CharacterActionConfig>;
