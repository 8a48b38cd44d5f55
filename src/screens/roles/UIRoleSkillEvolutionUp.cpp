#include "screens/roles/UIRoleSkillEvolutionUp.h"

#include <utility>

#include "config/SkillBaseConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/IconSprites.h"
#include "data/battledata/BattleSkillData.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/SkillDataCopy.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

int UIRoleSkillEvolutionUp::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UIRoleSkillEvolutionUp::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    recTrans_char = ExComParts::ChildRect(root, "_char");
    image_NameGrade = Child<engine::Image>(root, "Image_content/Image_NameGrade");
    skillInfo.Bind(ExComParts::ChildRect(root, "Image_content/_Skill"));
    text_Attack = Child<engine::Text>(root, "Image_content/_Attack/Text_Attack");
    text_AddAttack = Child<engine::Text>(root, "Image_content/_Attack/Text_AddAttack");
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
    if (!RoleScreenParts::OpenShowcase(Path, args, button_Return.get(), recTrans_char.get(), model)) return;
    shown = true;
    const int* role = ShowArg<int>(args, 0);
    roleID = role ? *role : 0;
    const auto* follow = ShowArg<std::function<void()>>(args, 1);
    callBack = follow ? *follow : nullptr;
    CharacterManager& roles = CharacterManager::Instance();
    {
        SkillDataCopy<BattleSkillData> copy;
        skillInfo.Fill(roleID, roles.GetStarByRoleID(roleID), copy);
    }
    IconSprites::SetByLang(image_NameGrade.get(), TitleSprite);
    RoleScreenParts::ShowAttackGain(roleID, text_Attack.get(), text_AddAttack.get());
    for (int n = 0; n < PreviewCount; ++n) {
        const Preview& preview = previews[static_cast<std::size_t>(n)];
        const SkillBaseConfig* skill = SkillBaseConfig::GetConfigByID(roles.GetMainSkillId(roleID, 1 + 4 * n));
        if (!skill) continue;
        RoleScreenParts::SetIcon(preview.image_Icon.get(), skill->Icon);
        if (preview.text_Name) preview.text_Name->SetText(Formula::GetLanguage(skill->Name));
    }
}

void UIRoleSkillEvolutionUp::OnClose() {
    RoleModelStage::GiveBack(model);
    if (!std::exchange(shown, false)) return;
    if (std::function<void()> follow = std::exchange(callBack, nullptr)) follow();
    RoleScreenParts::OpenHud();
}

void UIRoleSkillEvolutionUp::OnClickReturn() { UIManager::Instance().Close(Path); }
