/*
 * Turns a successful advert or diamond payment into a learned passive skill. Both result handlers
 * end in Claim, which closes the pop-up and then upgrades the skill the role is on at that moment.
 */
#include "screens/roles/PassiveSkillPayPopup.h"

#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "platform/SDKHelper.h"
#include "ui/core/UIManager.h"

int PassiveSkillPayPopup::CurrentPassive(int roleId) {
    CharacterManager& roles = CharacterManager::Instance();
    const RoleInfo* info = roles.GetRoleInfo(roleId);
    const PlayerCharacterConfig* config = info ? roles.GetRoleConfig(roleId, -1) : nullptr;
    // A null config covers both a role not owned and a missing config. The sign is tested before
    // the cast, since -1 as a size would become a huge number.
    if (!config || info->CurPassiveIndex < 0 ||
        static_cast<std::size_t>(info->CurPassiveIndex) >= config->PassiveSkills.size())
        return 0;
    return config->PassiveSkills[static_cast<std::size_t>(info->CurPassiveIndex)];
}

void PassiveSkillPayPopup::ArmPayButtons() {
    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(AD_Placement::VideoPassiveSkill,
                                   [this](bool success, const std::any&) { OnAdvertResult(success); });
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            CommonData::Current().SkipAdsDiamondCost, [this](bool success, const std::any&) { OnDiamondResult(success); },
            {}, true);
}

void PassiveSkillPayPopup::OnAdvertResult(bool success) {
    if (success) Claim(DOT_ClaimWay::Video);
}

void PassiveSkillPayPopup::OnDiamondResult(bool success) {
    // A shortfall has already sent the player to the diamond shop.
    if (!success) return;
    // The spending is reported only after the skill is claimed, and the advert path sends no such
    // report.
    Claim(DOT_ClaimWay::Diamond);
    SDKHelper::Instance().Dot(DotID::DelItem,
                              {ItemManager::DIAMONDS, CommonData::Current().SkipAdsDiamondCost, DiamondReason()});
}

void PassiveSkillPayPopup::Claim(DOT_ClaimWay way) {
    UIManager::Instance().Close(PopupPath(), false, false);
    // The skill is looked up at payment time, not when the pop-up opened. With list 301, 302 and
    // index 0 this upgrades 301.
    CharacterManager::Instance().UpgradePassiveSkillLevel(roleID, CurrentPassive(roleID), way);
}
