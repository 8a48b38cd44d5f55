/*
 * Shows a role's model, skill icon, skill name and description in a pop-up. OnShow places the
 * model and borrows battle data for the role's main skill, whose values fill the description text.
 * Both are held between shows and handed back to their owners, either when the next show replaces
 * them or in OnClose.
 */
#include "screens/instances/preview/UIRoleInfo.h"

#include <vector>

#include "config/Configs.h"
#include "config/SkillBaseConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/BattleSkillData.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/instances/InstanceHubParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIRoleInfo::SetUIType() {
    InstanceHubParts::SetPopUpType(*this);
    // A close-all without force leaves it open.
    SetFlag(UIFlag::Fix);
}

void UIRoleInfo::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    using ExComParts::Child;
    const std::string icon = "Image_content/Image_SkillIconBG/Image_SkillIcon";
    recTrans_char = Child<engine::UiRect>(root, "_char");
    image_SkillIcon = Child<engine::Image>(root, icon);
    text_Name = Child<CustomText::Text>(root, icon + "/Text_Name");
    text_Des = Child<CustomText::Text>(root, icon + "/Text_Des");
    button_Return = Child<engine::Button>(root, "Button_Return");
    // Only these three nodes are reported; the icon and the name are tested for null where they
    // are used.
    if (!recTrans_char || !text_Des || !button_Return)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIRoleInfo::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIRoleInfo::OnClickExit);
}

void UIRoleInfo::OnShow(const ShowArgs& args) {
    const int* id = RequiredShowArg<int>(args, 0, "UIRoleInfo", "a role id");
    roleID = id ? *id : 0;
    CharacterManager& roles = CharacterManager::Instance();
    // The earlier model goes back before the argument check, so a show without a role id does not
    // keep the previous role on stage.
    RoleModelStage::GiveBack(model);
    if (!id) return;
    model = RoleModelStage::Place(recTrans_char.get(), roleID);
    RoleModelStage::PlaySkillThenIdle(model.get());

    const int skillId = roles.GetMainSkillId(roleID, -1);
    const SkillBaseConfig* skill = Formula::GetConfig(Configs::SkillBaseConfigDict(), skillId);
    // Returns the data of an earlier show before the member is overwritten, since the screen holds
    // only one at a time.
    if (maxSkillData) SkillManager::Instance().RecoveryBattleSkillData(maxSkillData);
    const RoleInfo* info = roles.GetRoleInfo(roleID);
    // A role without a RoleInfo counts as star 0, so its skill can still be described.
    maxSkillData = SkillManager::Instance().GetBattleSkillData(skillId, info ? info->Star : 0, roleID);
    if (!skill) return;
    // Description reads maxSkillData, so the new data has to be in place before this call.
    if (text_Des) text_Des->SetText(Description(skill->Des));
    if (image_SkillIcon) image_SkillIcon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(skill->Icon));
    if (text_Name) text_Name->SetText(Formula::GetLanguage(skill->Name));
}

std::string UIRoleInfo::Description(int des) const {
    // Static, so the fallback list outlives the call and no new one is built each time.
    static const std::vector<std::string> none;
    Formula::Formatted f = Formula::TryFormatLanguage(des, maxSkillData ? maxSkillData->UpDesList : none);
    // A failed format is only logged; whatever text came out is still returned and shown.
    if (!f.ok() || !maxSkillData) Log::Error("策划！！！文本ID" + std::to_string(des) + "错误！", LogColor::red);
    if (f.text.empty()) Log::Error("策划检测文本配置 " + std::to_string(des), LogColor::red);
    // The text is a member of a local object, so a plain return would copy it.
    return std::move(f.text);
}

void UIRoleInfo::OnClose() {
    if (maxSkillData) SkillManager::Instance().RecoveryBattleSkillData(maxSkillData);
    // Cleared after the hand-back, so the next OnShow does not return the same data twice.
    maxSkillData.reset();
    RoleModelStage::GiveBack(model);
}

void UIRoleInfo::OnClickExit() { UIManager::Instance().Close(Path, false, true, false); }
