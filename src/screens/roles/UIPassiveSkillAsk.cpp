/*
 * Reminds the player of a passive skill left unlearned and offers the pay buttons again. OnShow
 * takes the role and arms the buttons; OnClose stores the player's choice not to be asked.
 */
#include "screens/roles/UIPassiveSkillAsk.h"

#include "data/account/FuncRecordManager.h"
#include "data/items/IconSprites.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UIPassiveSkillAsk::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    toggle_No = Child<engine::Toggle>(root, "Toggle_No");
    FindPayParts(root, "");
}

void UIPassiveSkillAsk::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIPassiveSkillAsk::OnClickExit);
}

void UIPassiveSkillAsk::OnShow(const ShowArgs& args) {
    const int* role = ShowArg<int>(args, 0);
    roleID = role ? *role : 0;
    // Cleared on each show, so a tick from an earlier visit is not saved again.
    if (toggle_No) toggle_No->SetIsOn(false);
    ArmPayButtons();
    IconSprites::SetByLang(image_Title.get(), TitleSprite);
}

void UIPassiveSkillAsk::OnClose() {
    // Saved here and not in the exit handler, so the tick counts however the pop-up gets closed.
    if (toggle_No && toggle_No->isOn()) FuncRecordManager::Instance().SaveOneOpenFunc(AskKey, -2);
    VideoOrDiamondPopup::OnClose();
}

void UIPassiveSkillAsk::OnClickExit() { UIManager::Instance().Close(Path, false, true); }
