/*
 * Connects a screen's life cycle to its `SkillButtonRow`. `FindMember` builds the row over the
 * nodes it finds, `OnShow` and `OnClose` pass on to it, and the accessors read its state. Until
 * `FindMember` has run there is no row, and each of them then does nothing or returns an empty
 * result.
 */
#include "screens/battle/SkillBarScreen.h"

#include <array>
#include <utility>

#include "battle/characters/PlayerContr.h"
#include "data/CommonData.h"
#include "ui/core/EngineHelper.h"

using namespace NuvoFramework::UI::Base;

SkillBarScreen::SkillBarScreen(SkillButtonRow::MakeButton make, std::string buttonNode)
    : make_(make), buttonNode_(std::move(buttonNode)) {}

void SkillBarScreen::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void SkillBarScreen::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    text_EnenrgyPower = EngineHelper::GetTheChildNodeComponetScripts<engine::Text>(root, "energy/alpha_bg/Text_EnenrgyPower");
    auto* scroll = dynamic_cast<engine::UiRect*>(EngineHelper::FindTheChildNode(root, "_ScrollView"));
    recTrans_ScrollView = scroll;
    std::array<engine::UiRect*, SkillButtonRow::ButtonCount> nodes{};
    // A `buttonNode_` of "Skill(" would give "Skill(0)" to "Skill(5)". A node that isn't found
    // stays null and leaves its slot without a button.
    for (int i = 0; i < SkillButtonRow::ButtonCount; ++i)
        nodes[i] = dynamic_cast<engine::UiRect*>(
            EngineHelper::FindTheChildNode(root, "_ScrollView/Content/" + buttonNode_ + std::to_string(i) + ")"));
    skillRow = std::make_unique<SkillButtonRow>(scroll, nodes, make_);
}

// The row hooks the scene's readiness from show to close, not from creation on: a hidden
// bar must not bind to a later battle of another mode.
void SkillBarScreen::OnAwake() {}

void SkillBarScreen::OnShow(const ShowArgs&) {
    if (skillRow) skillRow->Show();
}

void SkillBarScreen::OnClose() {
    if (!skillRow) return;
    skillRow->Close();
    // The row's `Close` clears `curTime` but leaves `allTime` alone, so the length is set back to
    // the configured one here.
    skillRow->allTime = CommonData::Current().SkillCommonCd;
}

std::vector<PlayerContr*> SkillBarScreen::playerList() const {
    std::vector<PlayerContr*> roles;
    if (!skillRow) return roles;
    // `count` is 0 before the scene is ready and after closing, which makes the list empty then.
    for (int i = 0; i < skillRow->count; ++i)
        if (skillRow->buttons[i]) roles.push_back(skillRow->buttons[i]->playerContr.get());
    return roles;
}

ExComSkillCore* SkillBarScreen::ButtonCore(int i) const {
    // Checked against all six slots, not `count`, so a button without a role is returned too.
    return skillRow && i >= 0 && i < SkillButtonRow::ButtonCount ? skillRow->buttons[i].get() : nullptr;
}
