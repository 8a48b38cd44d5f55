#include "config/CharacterEquipmentConfig.h"

#include "framework/Log.h"

const config::Fields<CharacterEquipmentConfig::Self>& CharacterEquipmentConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(RoleID), HD_FIELD(Name), HD_FIELD(Type), HD_FIELD(TypeName), HD_FIELD(IconBg), HD_FIELD(Icon), HD_FIELD(UnlockRoleLevel), HD_FIELD(UnlockSlotRoleLevel), HD_FIELD(UnlockEntryRoleLevel), HD_FIELD(UnlockEntryRuneNeed), HD_FIELD(EntryDesc), HD_FIELD(ActionID), HD_FIELD(AttackAddByLevel), HD_FIELD(GuideID)};
    return fields;
}

std::optional<config::IntPair> CharacterEquipmentConfig::EntryRuneNeed(int entry) const {
    if (entry < 0 || static_cast<std::size_t>(entry) >= UnlockEntryRuneNeed.size()) return std::nullopt;
    const std::string& text = UnlockEntryRuneNeed[static_cast<std::size_t>(entry)];
    auto need = config::ParseIntPair(text);
    if (!need)
        Log::Error("CharacterEquipmentConfig " + std::to_string(ID) + " UnlockEntryRuneNeed 配置错误: " + text,
                   LogColor::green);
    return need;
}

template class ConfigRow<CharacterEquipmentConfig>;
