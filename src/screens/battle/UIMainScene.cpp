#include "screens/battle/UIMainScene.h"

#include <array>

#include "battle/PlayerContr.h"
#include "data/CommonData.h"
#include "ui/EngineHelper.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;

int UIMainScene::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UIMainScene::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void UIMainScene::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    text_EnenrgyPower = EngineHelper::GetTheChildNodeComponetScripts<engine::Text>(root, "energy/alpha_bg/Text_EnenrgyPower");
    auto* scroll = dynamic_cast<engine::RectTransform*>(EngineHelper::FindTheChildNode(root, "_ScrollView"));
    recTrans_ScrollView = scroll;
    std::array<engine::RectTransform*, SkillButtonRow::ButtonCount> nodes{};
    for (int i = 0; i < SkillButtonRow::ButtonCount; ++i)
        nodes[i] = dynamic_cast<engine::RectTransform*>(
            EngineHelper::FindTheChildNode(root, "_ScrollView/Content/ExCom_Skill (" + std::to_string(i) + ")"));
    skillRow = std::make_unique<SkillButtonRow>(scroll, nodes);
}

// The row hooks the scene's readiness from show to close, not from creation on: a hidden
// bar must not bind to a later battle of another mode.
void UIMainScene::OnAwake() {}

void UIMainScene::OnShow(const ShowArgs&) {
    if (skillRow) skillRow->Show();
}

void UIMainScene::OnClose() {
    if (!skillRow) return;
    skillRow->Close();
    skillRow->allTime = CommonData::Current().SkillCommonCd;
}

std::vector<PlayerContr*> UIMainScene::playerList() const {
    std::vector<PlayerContr*> roles;
    if (!skillRow) return roles;
    for (int i = 0; i < skillRow->count; ++i)
        if (skillRow->buttons[i]) roles.push_back(skillRow->buttons[i]->playerContr.get());
    return roles;
}

ExComSkill* UIMainScene::Button(int i) const {
    return skillRow && i >= 0 && i < SkillButtonRow::ButtonCount ? skillRow->buttons[i].get() : nullptr;
}
