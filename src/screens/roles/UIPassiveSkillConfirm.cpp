/*
 * Shows one learned passive skill next to the role's model and hands the skill on when the screen
 * closes. OnShow reads the role and skill ids from the arguments, fills the texts and icon, then
 * swaps the model. The ids stay in the members so that OnClose can still broadcast passiveID, and
 * OnClose also gives the model back.
 */
#include "screens/roles/UIPassiveSkillConfirm.h"

#include "config/SkillPassiveConfig.h"
#include "data/items/IconSprites.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/roles/RoleScreenParts.h"
#include "screens/roles/SkillTexts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UIPassiveSkillConfirm::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    recTrans_RoleRoot = Child<engine::UiRect>(root, "Image/Mask/_RoleRoot");
    image_Title = Child<engine::Image>(root, "Image/_MoveRoot/Image_Title");
    text_SkillName = Child<engine::Text>(root, "Image/_MoveRoot/Text_SkillName");
    image_Icon = Child<engine::Image>(root, "Image/_MoveRoot/Text_SkillName/Image_Icon");
    text_Des = Child<engine::Text>(root, "Image/_MoveRoot/Text_Des");
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UIPassiveSkillConfirm::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIPassiveSkillConfirm::OnClickExit);
}

void UIPassiveSkillConfirm::OnShow(const ShowArgs& args) {
    const int* role = RequiredShowArg<int>(args, 0, "UIPassiveSkillConfirm", "a role id");
    const int* skillId = ShowArg<int>(args, 1);
    roleID = role ? *role : 0;
    // A missing second argument becomes 0, which skips the config lookup and leaves the texts and
    // icon as they were.
    passiveID = skillId ? *skillId : 0;
    if (const SkillPassiveConfig* skill = passiveID ? SkillPassiveConfig::GetConfigByID(passiveID) : nullptr) {
        if (text_SkillName) text_SkillName->SetText(SkillTexts::PassiveName(*skill));
        const int level = SkillTexts::ShownLevel(SkillTexts::LearnedLevel(roleID, passiveID));
        // The description takes the shown level less one, so shown level 1 passes 0.
        if (text_Des) text_Des->SetText(SkillTexts::DescribePassive(*skill, level - 1, roleID).des);
        IconSprites::SetByLang(image_Icon.get(), SkillTexts::PassiveIconName(*skill));
    }
    // Returned before placing, so showing the screen again without a close does not leave the
    // earlier model behind. Without a role argument no new model is placed.
    RoleModelStage::GiveBack(model);
    if (role) {
        model = RoleModelStage::Place(recTrans_RoleRoot.get(), roleID);
        RoleModelStage::PlaySkillThenIdle(model.get());
    }
    IconSprites::SetByLang(image_Title.get(), TitleSprite);
}

void UIPassiveSkillConfirm::OnClose() {
    RoleModelStage::GiveBack(model);
    MsgArgs args(MsgArgs::Array{passiveID});
    MsgManager::Instance().Broadcast(BattleMsg::PassiveSkillUpgradeUIShow, &args);
}

void UIPassiveSkillConfirm::OnClickExit() { UIManager::Instance().Close(Path, false, true); }
