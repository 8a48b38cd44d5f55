/*
 * Presents a role's skill evolution, with the current skill and attack beside three preview cells
 * for later stages. OpenGrowth must accept the arguments before ShowGrowth and the previews are
 * filled. A flag set at that point tells OnClose whether there is a follow-up to run and a top bar
 * to restore.
 */
#include "screens/roles/UIRoleSkillEvolutionUp.h"

#include <utility>

#include "config/SkillBaseConfig.h"
#include "data/roles/CharacterManager.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UIRoleSkillEvolutionUp::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    recTrans_char = ExComParts::ChildRect(root, "_char");
    image_NameGrade = Child<engine::Image>(root, "Image_content/Image_NameGrade");
    skillInfo.Bind(ExComParts::ChildRect(root, "Image_content/_Skill"));
    text_Attack = Child<engine::Text>(root, "Image_content/_Attack/Text_Attack");
    text_AddAttack = Child<engine::Text>(root, "Image_content/_Attack/Text_AddAttack");
    // The nodes are numbered from 0, so the three cells are "(0)", "(1)" and "(2)".
    for (int n = 0; n < PreviewCount; ++n) {
        engine::UiRect* cell = ExComParts::ChildRect(root, "_BG_Evolution/MaxSkill/_MaxSkillInfo (" + std::to_string(n) + ")");
        previews[static_cast<std::size_t>(n)] = {Child<engine::Image>(cell, "Image_Icon"), Child<engine::Text>(cell, "Text_Name")};
    }
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UIRoleSkillEvolutionUp::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIRoleSkillEvolutionUp::OnClickReturn);
}

void UIRoleSkillEvolutionUp::OnShow(const ShowArgs& args) {
    if (!OpenGrowth(Path, args)) return;
    // Set only after OpenGrowth succeeds, so a refused show does not count as one.
    shown = true;
    CharacterManager& roles = CharacterManager::Instance();
    ShowGrowth(roles.GetStarByRoleID(roleID), TitleSprite);
    for (int n = 0; n < PreviewCount; ++n) {
        const Preview& preview = previews[static_cast<std::size_t>(n)];
        // The evolution level is 1 + 4 * n, so cells 0, 1 and 2 ask for levels 1, 5 and 9. A cell
        // whose skill has no config is skipped and keeps its content.
        const SkillBaseConfig* skill = SkillBaseConfig::GetConfigByID(roles.GetMainSkillId(roleID, 1 + 4 * n));
        if (!skill) continue;
        RoleScreenParts::SetIcon(preview.image_Icon.get(), skill->Icon);
        if (preview.text_Name) preview.text_Name->SetText(Formula::GetLanguage(skill->Name));
    }
}

void UIRoleSkillEvolutionUp::OnClose() {
    RoleModelStage::GiveBack(model);
    // The flag is read and cleared in one step. A close after a refused show, or a second close in
    // a row, gives the model back but runs no follow-up and opens no top bar.
    if (!std::exchange(shown, false)) return;
    RunFollowUp();
    RoleScreenParts::OpenHud();
}

void UIRoleSkillEvolutionUp::OnClickReturn() { UIManager::Instance().Close(Path); }
