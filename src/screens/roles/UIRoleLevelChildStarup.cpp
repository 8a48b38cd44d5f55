/*
 * Fills the skill showcase for one role: the shared block gets the main skill, while the normal
 * attack is read only for its interval. OnShow looks up config, level and star afresh, and the
 * skill copies stay held until OnClose returns them. The return button disables itself on a click
 * and is enabled again by the next OnShow.
 */
#include "screens/roles/UIRoleLevelChildStarup.h"

#include "config/CharacterActionConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "engine/math/FloatMath.h"
#include "screens/roles/SkillTexts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

// Level 1 gives 0, since the factor is level - 1. With levelAdd 2, starAdd 0.5, star 1 and level 2
// the product is 2.5, which rounds to 2.
int UIRoleLevelChildStarup::AttackGain(float levelAdd, float starAdd, int star, int level) {
    return engine::FloatMath::RoundToInt((levelAdd + starAdd * static_cast<float>(star)) * static_cast<float>(level - 1));
}

void UIRoleLevelChildStarup::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    skillInfo.Bind(ExComParts::ChildRect(root, "SkillInfo"));
    text_Attack = Child<engine::Text>(root, "AttackInfo/Text_Attack");
    text_AddAttack = Child<engine::Text>(root, "AttackInfo/Text_AddAttack");
    text_AttackTime = Child<engine::Text>(root, "AttackInfo/Text_AttackTime");
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UIRoleLevelChildStarup::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIRoleLevelChildStarup::OnClickReturn);
}

void UIRoleLevelChildStarup::OnShow(const ShowArgs& args) {
    if (button_Return) button_Return->SetInteractable(true);
    const int* role = RequiredShowArg<int>(args, 0, "UIRoleLevelChildStarup", "a role id");
    roleID = role ? *role : 0;
    // A missing role id ends the show here, with roleID at 0 and no lookup made.
    if (!role) return;
    CharacterManager& roles = CharacterManager::Instance();
    config = roles.GetRoleConfig(roleID, -1);
    actionConfig = config ? CharacterActionConfig::GetConfigByID(config->ActionID) : nullptr;
    curLevel = roles.GetLevelByRoleID(roleID);
    curStar = roles.GetStarByRoleID(roleID);
    skillInfo.Fill(roleID, curStar, mainSkillData);
    // The copy from an earlier show goes back before a new one is taken, and also when the role
    // has no action config.
    norSkillData.Return();
    const BattleSkillData* normal = actionConfig ? norSkillData.Take(actionConfig->NorSkillID, curStar, roleID) : nullptr;
    if (text_AttackTime && normal) text_AttackTime->SetText(SkillTexts::Interval(normal->SkillSpceTime));
    if (!config) return;
    if (text_Attack) text_Attack->SetText(std::to_string(config->Attack));
    const int gain = AttackGain(config->LevelAddCoefficient, config->StarAddCoefficient, curStar, curLevel);
    // At level 1 the gain is 0, so the text is hidden.
    ExComParts::Show(text_AddAttack, gain >= 1);
    if (text_AddAttack) text_AddAttack->SetText("+" + std::to_string(gain));
}

void UIRoleLevelChildStarup::OnClose() {
    mainSkillData.Return();
    norSkillData.Return();
}

void UIRoleLevelChildStarup::OnClickReturn() {
    UIManager::Instance().Close(Path, false, true);
    if (button_Return) button_Return->SetInteractable(false);
}
