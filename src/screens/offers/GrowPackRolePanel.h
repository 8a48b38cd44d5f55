#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// The featured role of a pack page: its UI model, name, quality, portrait and main
/// skills, found under one root ("Model", "Text_Name", "Text_Rank", "Image_NamePlate",
/// "Image_Portrait", "Image_PortraitFrame", "_Evolution" with "Skill (0..2)" and "Text_Des",
/// "_Plain" with "Skill" and "Text_Des"). Parts a template lacks are left out.
struct GrowPackRolePanel {
    /// The evolution levels whose main skills an evolving role shows.
    static constexpr std::array<int, 3> EvolutionLevels{1, 5, 9};

    struct Skill {
        engine::Ref<engine::Image> image_Icon;
        engine::Ref<engine::Text> text_Name;
    };

    engine::Ref<engine::UiRect> model;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Rank;
    engine::Ref<engine::Image> image_NamePlate;
    engine::Ref<engine::Image> image_Portrait;
    engine::Ref<engine::Image> image_PortraitFrame;
    engine::Ref<engine::UiRect> recTrans_Evolution;
    std::array<Skill, 3> evolutionSkills;
    engine::Ref<engine::Text> text_EvolutionDes;
    engine::Ref<engine::UiRect> recTrans_Plain;
    Skill plainSkill;
    engine::Ref<engine::Text> text_PlainDes;

    void Bind(engine::Transform* root);
    /// Shows role `roleId` in its current form. The quality colour tints the rank text,
    /// the name plate and the portrait frame.
    void Show(int roleId);
    /// The panel shows an evolving role's skill block.
    bool ShowsEvolution() const;
};
