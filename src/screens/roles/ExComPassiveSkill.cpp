/*
 * Shows one passive skill of a role as a locked or learned slot, replays an effect when that skill
 * is upgraded, and opens the info panel beside itself. `SetExCom` stores the skill and draws it;
 * after that an upgrade message with the same skill id redraws the slot and plays the effect. The
 * panel is passed in by the caller and shared, so every tap positions, mirrors and fills it again.
 * The bus registration spans construction to destruction, while `CloseExCom` ends only the binding
 * to a skill.
 */
#include "screens/roles/ExComPassiveSkill.h"

#include "config/SkillPassiveConfig.h"
#include "data/items/IconSprites.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/roles/ExComPassiveInfo.h"
#include "screens/roles/SkillTexts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"

using ExComParts::Child;

namespace {

// Registering and unregistering each build their handler here, so the two match by slot and method
// and no copy has to be kept.
MsgManager::Handler UpgradeShown(ExComPassiveSkill* slot) {
    return MsgManager::MsgDelegate::Bind(slot, &ExComPassiveSkill::OnPassiveSkillUpgradeUIShow);
}

}  // namespace

ExComPassiveSkill::ExComPassiveSkill(engine::UiRect* trans) : recTrans(trans) {
    recTrans_Unlock = ExComParts::ChildRect(trans, "_Unlock");
    image_SkillIcon = Child<engine::Image>(trans, "_Unlock/Img_SkillIcon");
    text_Level = Child<engine::Text>(trans, "_Unlock/_Level/Text_Level");
    text_LC_500265 = Child<engine::Text>(trans, "_Unlock/_Level/LC_500265");
    text_Name = Child<engine::Text>(trans, "_Unlock/Text_Name");
    recTrans_Lock = ExComParts::ChildRect(trans, "_Lock");
    image_LockSkillIcon = Child<engine::Image>(trans, "_Lock/LockSkillIcon");
    button_Info = Child<engine::Button>(trans, "Button_Info");
    recTrans_vfx = ExComParts::ChildRect(trans, "_vfx");
    if (button_Info) button_Info->onClick().AddListener(this, &ExComPassiveSkill::OnClickInfo);
    MsgManager::Instance().Register(BattleMsg::PassiveSkillUpgradeUIShow, UpgradeShown(this));
}

ExComPassiveSkill::~ExComPassiveSkill() {
    if (button_Info) button_Info->onClick().RemoveListener(this, &ExComPassiveSkill::OnClickInfo);
    if (MsgManager::HasInstance())
        MsgManager::Instance().UnRegister(BattleMsg::PassiveSkillUpgradeUIShow, UpgradeShown(this));
}

std::unique_ptr<ExComPassiveSkill> ExComPassiveSkill::CreateInstance() {
    return ExComParts::Create<ExComPassiveSkill>();
}

void ExComPassiveSkill::SetExCom(int roleId, int passiveId, int index, ExComPassiveInfo* info,
                                 std::function<void()> aCallBack) {
    roleID = roleId;
    passiveID = passiveId;
    curIndex = index;
    exComPassiveInfo = info;
    callBack = std::move(aCallBack);
    passiveConfig = SkillPassiveConfig::GetConfigByID(passiveId);
    // Comes last because it reads the ids and the config row stored above.
    Refresh();
}

void ExComPassiveSkill::Refresh() {
    const int level = SkillTexts::LearnedLevel(roleID, passiveID);
    const std::string icon = passiveConfig ? SkillTexts::PassiveIconName(*passiveConfig) : std::string();
    // A level below 1 means the role has not learned the skill, so only the lock part and its icon
    // are shown.
    if (level < 1) {
        ExComParts::Show(recTrans_Unlock, false);
        ExComParts::Show(text_Level, false);
        ExComParts::Show(recTrans_Lock, true);
        IconSprites::SetByLang(image_LockSkillIcon.get(), icon);
        ExComParts::Show(text_LC_500265, false);
        return;
    }
    // At the top level a fixed label takes the place of the number, so exactly one of the two is
    // visible on a learned slot.
    const bool max = level >= SkillTexts::MaxPassiveLevel();
    ExComParts::Show(text_Level, !max);
    ExComParts::Show(text_LC_500265, max);
    ExComParts::Show(recTrans_Unlock, true);
    ExComParts::Show(recTrans_Lock, false);
    if (text_Level) text_Level->SetText(std::to_string(level));
    ExComParts::Show(text_Name, false);
    IconSprites::SetByLang(image_SkillIcon.get(), icon);
}

void ExComPassiveSkill::OnPassiveSkillUpgradeUIShow(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    const int* id = a ? std::any_cast<int>(a) : nullptr;
    // After `CloseExCom` the id is -1, so a slot that is still registered ignores every upgrade
    // message.
    if (!id || passiveID == -1 || *id != passiveID) return;
    Refresh();
    PlayVfx();
}

void ExComPassiveSkill::PlayVfx() {
    // The effect is loaded on its first play and then reused until `CloseExCom` gives it back.
    // Without a config row there is no path to load from, and the slot simply plays nothing.
    if (!passiveVfx && passiveConfig) {
        passiveVfx = RoleModelStage::PlaceTemplate(recTrans_vfx.get(), passiveConfig->VFXPath + "ui");
        if (passiveVfx) passiveParticle = passiveVfx->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    if (!passiveVfx) return;
    passiveVfx->SetActive(true);
    if (passiveParticle) passiveParticle->Play();
}

void ExComPassiveSkill::OnClickInfo() {
    if (!exComPassiveInfo || !exComPassiveInfo->recTrans || !recTrans) return;
    engine::UiRect* panel = exComPassiveInfo->recTrans.get();
    const engine::Vector2 at = recTrans->anchorPosition();
    const engine::Rect slot = recTrans->rect();
    const engine::Rect size = panel->rect();
    const bool left = curIndex < LeftSlots;
    // Half of both widths is the distance between centres at which the edges touch, taking centred
    // pivots; the overlap then pulls the panel back over the slot. With a slot 100 wide at x 100
    // and a panel 300 wide, the distance is 200: a left slot puts the panel at 300 minus the
    // overlap, a right one at -100 plus the overlap. Slot and panel need the same anchor space for
    // this to hold.
    const float half = slot.width / 2 + size.width / 2;
    const float x = left ? at.x - PanelOverlap + half : at.x + PanelOverlap - half;
    const float y = at.y - slot.height / 2 - size.height / 2;
    panel->SetAnchorPosition({x, y});
    // The scale is set outright instead of flipped, so repeated taps on the same side leave the
    // background facing the same way.
    if (exComPassiveInfo->bg) exComPassiveInfo->bg->SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
    exComPassiveInfo->SetExCom(roleID, passiveID);
}

void ExComPassiveSkill::CloseExCom() {
    RoleModelStage::GiveBack(passiveVfx);
    // The particle system belongs to the effect just given back, so the reference must not outlive
    // it; the next play looks it up again.
    passiveParticle = nullptr;
    passiveID = -1;
    callBack = nullptr;
    passiveConfig = nullptr;
}
