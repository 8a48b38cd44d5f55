/*
 * Presents a role's current passive skill with either the advert or the diamond button, and shows
 * its name, text and icon. OnShow arms the inherited pay buttons before choosing between them, and
 * OnClose disarms them. Both exit buttons share one handler, which may open the reminder.
 */
#include "screens/roles/UIPassiveSkill.h"

#include "config/SkillPassiveConfig.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/IconSprites.h"
#include "data/ResPath.h"
#include "screens/roles/RoleScreenParts.h"
#include "screens/roles/SkillTexts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UIPassiveSkill::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    image_IconSkill = Child<engine::Image>(root, "Image_IconSkill");
    text_SkillName = Child<engine::Text>(root, "Image_IconSkill/Text_SkillName");
    text_Des = Child<engine::Text>(root, "Text_Des");
    button_Exite = Child<engine::Button>(root, "Button_Exite");
    FindPayParts(root, "");
}

void UIPassiveSkill::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIPassiveSkill::OnClickExit);
    if (button_Exite) button_Exite->onClick().AddListener(this, &UIPassiveSkill::OnClickExit);
}

void UIPassiveSkill::OnShow(const ShowArgs& args) {
    const int* role = ShowArg<int>(args, 0);
    // A missing or non-`int` argument leaves role 0.
    roleID = role ? *role : 0;
    ArmPayButtons();
    passiveID = CurrentPassive(roleID);
    const SkillPassiveConfig* skill = passiveID ? SkillPassiveConfig::GetConfigByID(passiveID) : nullptr;
    const int level = SkillTexts::LearnedLevel(roleID, passiveID);
    if (exCom_VideoBtn01) exCom_VideoBtn01->SetActive(level == 0);
    // Read back from the widget rather than from the level, so the diamond button also appears
    // when the advert button is missing or stayed hidden.
    const bool advertShown = exCom_VideoBtn01 && exCom_VideoBtn01->recTrans &&
                             exCom_VideoBtn01->recTrans->gameObject()->IsActiveSelf();
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetActive(!advertShown);
    IconSprites::SetByLang(image_Title.get(), TitleSprite);
    // An unknown skill ends here, with buttons and title already set and the skill's widgets
    // untouched.
    if (!skill) return;
    if (text_SkillName) text_SkillName->SetText(SkillTexts::PassiveName(*skill));
    // Describes the next level: at learned level 0 the request is for level 1, and the final - 1
    // turns the shown level into the index passed on.
    const SkillTexts::Passive shown = SkillTexts::DescribePassive(*skill, SkillTexts::ShownLevel(level + 1) - 1, roleID);
    if (text_Des) text_Des->SetText(shown.des);
    IconSprites::SetByLang(image_IconSkill.get(), SkillTexts::PassiveIconName(*skill));
}

void UIPassiveSkill::OnClose() {
    DisarmPayButtons(true);
}

void UIPassiveSkill::OnClickExit() {
    UIManager::Instance().Close(Path, false, false);
    // The offer is closed first; the reminder gets the same role and opens only while the record
    // for AskKey allows it.
    if (FuncRecordManager::Instance().IsOneOpenFunc(AskKey)) UIManager::Instance().Show(ResPath::UI::UIPASSIVESKILLASK, {roleID});
}
