/*
 * Presents a role's new star with its model, star row, main skill and attack. FindMember binds the
 * inherited parts as well as its own star row, and OnShow passes the current star to ShowGrowth
 * once OpenGrowth has accepted the arguments. The return button only asks for the close; the rest
 * of the leaving work is in OnClose.
 */
#include "screens/roles/UIRoleRankUp.h"

#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UIRoleRankUp::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    recTrans_char = Child<engine::UiRect>(root, "_char");
    engine::UiRect* star = ExComParts::ChildRect(root, "ExCom_Star");
    // The star row is built only around a node that exists, so exCom_Star may be null and OnShow
    // checks it.
    exCom_Star = star ? std::make_unique<ExComStar>(star) : nullptr;
    image_NameGrade = Child<engine::Image>(root, "Image_content/Image_NameGrade");
    skillInfo.Bind(ExComParts::ChildRect(root, "Image_content/BG_SkillInfo/SkillInfo"));
    text_Attack = Child<engine::Text>(root, "Image_content/BG_AttackInfo/Text_Attack");
    text_AddAttack = Child<engine::Text>(root, "Image_content/BG_AttackInfo/Text_AddAttack");
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UIRoleRankUp::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIRoleRankUp::OnClickReturn);
}

void UIRoleRankUp::OnShow(const ShowArgs& args) {
    if (!OpenGrowth(Path, args)) return;
    CharacterManager& roles = CharacterManager::Instance();
    config = roles.GetRoleConfig(roleID, -1);
    const int star = roles.GetStarByRoleID(roleID);
    if (exCom_Star) exCom_Star->SetExCom(star);
    ShowGrowth(star, TitleSprite);
}

// The model goes back first, then the follow-up runs, and the top bar opens last, so the follow-up
// still runs before this screen brings the bar back.
void UIRoleRankUp::OnClose() {
    RoleModelStage::GiveBack(model);
    RunFollowUp();
    RoleScreenParts::OpenHud();
}

void UIRoleRankUp::OnClickReturn() { UIManager::Instance().Close(Path, false, true); }
