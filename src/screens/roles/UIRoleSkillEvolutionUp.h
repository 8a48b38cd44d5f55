#pragma once
#include <array>
#include <string>

#include "screens/roles/RoleShowcaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The showcase of a role's skill evolution opening: its model performing the skill, the
/// current main skill, its attack and the next level's gain, and the skills of evolution
/// levels 1, 5 and 9. Shown with [0] `int` role, [1] follow-up `std::function<void()>` (may
/// be empty), which runs once on the close, after the model went back and before the top
/// bar returns.
class UIRoleSkillEvolutionUp : public RoleGrowthShowcaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_RoleSkillEvolutionUp";
    static constexpr const char* TitleSprite = "jingjiechengg";
    static constexpr int PreviewCount = 3;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    struct Preview {
        engine::Ref<engine::Image> image_Icon;
        engine::Ref<engine::Text> text_Name;
    };

    std::array<Preview, PreviewCount> previews;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickReturn();

private:
    bool shown = false;
};
