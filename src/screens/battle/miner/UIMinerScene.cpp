#include "screens/battle/miner/UIMinerScene.h"

#include "battle/PlayerContr.h"
#include "data/CommonData.h"
#include "ui/EngineHelper.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;

int UIMinerScene::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

std::array<engine::RectTransform*, SkillButtonRow::ButtonCount> UIMinerScene::ButtonNodes(engine::Transform* root) {
    std::array<engine::RectTransform*, SkillButtonRow::ButtonCount> nodes{};
    for (int i = 0; i < SkillButtonRow::ButtonCount; ++i)
        nodes[i] = root ? dynamic_cast<engine::RectTransform*>(EngineHelper::FindTheChildNode(
                              root, "_ScrollView/Content/ExCom_MinerSceneSkill (" + std::to_string(i) + ")"))
                        : nullptr;
    return nodes;
}

void UIMinerScene::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIMinerScene::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    auto* scroll = dynamic_cast<engine::RectTransform*>(EngineHelper::FindTheChildNode(root, "_ScrollView"));
    recTrans_ScrollView = scroll;
    skillRow = std::make_unique<SkillButtonRow>(scroll, ButtonNodes(root));
}

// The row hooks the scene's readiness from show to close: a hidden bar must not bind to a
// later battle of another mode.
void UIMinerScene::OnAwake() {}

void UIMinerScene::OnShow(const ShowArgs&) {
    if (skillRow) skillRow->Show();
}

void UIMinerScene::OnClose() {
    if (!skillRow) return;
    skillRow->Close();
    skillRow->allTime = CommonData::Current().SkillCommonCd;
}

std::vector<PlayerContr*> UIMinerScene::playerList() const {
    std::vector<PlayerContr*> roles;
    if (!skillRow) return roles;
    for (int i = 0; i < skillRow->count; ++i)
        if (skillRow->buttons[i]) roles.push_back(skillRow->buttons[i]->playerContr.get());
    return roles;
}
