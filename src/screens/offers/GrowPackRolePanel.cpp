/*
 * Fills the role block of a pack page from the config tables. Bind runs first and keeps the nodes
 * it finds under the root; Show then writes one role into them and picks the evolution or the
 * plain skill block. Text and image writes test their node first, so a template may lack any of
 * these. ShowsEvolution keeps no flag of its own and asks the node that Show switched.
 */
#include "screens/offers/GrowPackRolePanel.h"

#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "config/SkillBaseConfig.h"
#include "data/roles/CharacterManager.h"
#include "engine/core/SceneObject.h"
#include "framework/Formula.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/SpriteAtlasHelper.h"

namespace {

void BindSkill(GrowPackRolePanel::Skill& skill, engine::Transform* root, const std::string& path) {
    skill.image_Icon = ExComParts::Child<engine::Image>(root, path + "/Image_Icon");
    skill.text_Name = ExComParts::Child<engine::Text>(root, path + "/Text_Name");
}

// An id without a row returns early and leaves the icon and name of the previous call in place.
void ShowSkill(const GrowPackRolePanel::Skill& skill, int skillId) {
    const SkillBaseConfig* row = SkillBaseConfig::GetConfigByID(skillId);
    if (!row) return;
    if (skill.image_Icon) skill.image_Icon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(row->Icon));
    if (skill.text_Name) skill.text_Name->SetText(Formula::GetLanguage(row->Name));
}

}  // namespace

void GrowPackRolePanel::Bind(engine::Transform* root) {
    model = ExComParts::ChildRect(root, "Model");
    text_Name = ExComParts::Child<engine::Text>(root, "Text_Name");
    text_Rank = ExComParts::Child<engine::Text>(root, "Text_Rank");
    image_NamePlate = ExComParts::Child<engine::Image>(root, "Image_NamePlate");
    image_Portrait = ExComParts::Child<engine::Image>(root, "Image_Portrait");
    image_PortraitFrame = ExComParts::Child<engine::Image>(root, "Image_PortraitFrame");
    recTrans_Evolution = ExComParts::ChildRect(root, "_Evolution");
    // Node numbers start at 0 and match the index in EvolutionLevels: i = 2 binds
    // "_Evolution/Skill (2)", which later shows level 9.
    for (std::size_t i = 0; i < evolutionSkills.size(); ++i)
        BindSkill(evolutionSkills[i], root, "_Evolution/Skill (" + std::to_string(i) + ")");
    text_EvolutionDes = ExComParts::Child<engine::Text>(root, "_Evolution/Text_Des");
    recTrans_Plain = ExComParts::ChildRect(root, "_Plain");
    BindSkill(plainSkill, root, "_Plain/Skill");
    text_PlainDes = ExComParts::Child<engine::Text>(root, "_Plain/Text_Des");
}

bool GrowPackRolePanel::ShowsEvolution() const {
    return recTrans_Evolution && recTrans_Evolution->gameObject()->IsActiveSelf();
}

void GrowPackRolePanel::Show(int roleId) {
    CharacterManager& roles = CharacterManager::Instance();
    const PlayerCharacterConfig* role = roles.GetRoleConfig(roleId, -1);
    if (model) {
        // Removes the first child before the new model is placed; the count is tested because an
        // empty node has no child 0.
        if (model->childCount() > 0) engine::DestroyNow(model->GetChild(0)->gameObject());
        RoleModelStage::Place(model.get(), roleId);
    }
    // The model is placed by now. Without a config row the texts, images and skill blocks stay as
    // they were.
    if (!role) return;
    if (text_Name) text_Name->SetText(Formula::GetLanguage(role->Name));
    if (const PlayerQualityConfig* quality = PlayerQualityConfig::GetConfigByID(role->Quality)) {
        if (text_Rank) text_Rank->SetText(Formula::GetLanguage(quality->Name));
        // The "#" is added here, so Color1 has to come without one. A colour that doesn't parse
        // leaves all three tints unchanged.
        if (const auto color = ColorText::ParseHtml("#" + quality->Color1)) {
            if (text_Rank) text_Rank->SetColor(*color);
            if (image_NamePlate) image_NamePlate->SetColor(*color);
            if (image_PortraitFrame) {
                image_PortraitFrame->SetOverrideSprite(nullptr);
                image_PortraitFrame->SetColor(*color);
            }
        }
    }
    if (image_Portrait)
        image_Portrait->SetSprite(SpriteAtlasHelper::Instance().GetSprite(roles.GetPlayerCharacterIconPath(roleId, true)));
    // The two blocks take opposite values, so one Show call never turns on both.
    const bool evolves = roles.CanSkillEvolution(roleId);
    ExComParts::Show(recTrans_Evolution, evolves);
    ExComParts::Show(recTrans_Plain, !evolves);
    const std::string des = Formula::GetLanguage(role->Des1);
    if (evolves) {
        // The levels are fixed, so the blocks show the skills of levels 1, 5 and 9 whatever level
        // the player has reached.
        for (std::size_t i = 0; i < evolutionSkills.size(); ++i)
            ShowSkill(evolutionSkills[i], roles.GetMainSkillId(roleId, EvolutionLevels[i]));
        if (text_EvolutionDes) text_EvolutionDes->SetText(des);
        return;
    }
    ShowSkill(plainSkill, roles.GetMainSkillId(roleId, -1));
    if (text_PlainDes) text_PlainDes->SetText(des);
}
