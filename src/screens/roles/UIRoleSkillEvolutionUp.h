#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/HotFix/BaseUI.h"

/// The showcase of a role's skill evolution opening: its model performing the skill, the
/// current main skill, its attack and the next level's gain, and the skills of evolution
/// levels 1, 5 and 9. Shown with [0] `int` role, [1] follow-up `std::function<void()>` (may
/// be empty), which runs once on the close, after the model went back and before the top
/// bar returns.
class UIRoleSkillEvolutionUp : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_RoleSkillEvolutionUp";
    static constexpr const char* TitleSprite = "jingjiechengg";
    static constexpr int PreviewCount = 3;
    static int RegistSystem(const std::string& className);

    struct Preview {
        engine::Ref<engine::Image> image_Icon;
        engine::Ref<engine::Text> text_Name;
    };

    int roleID = 0;
    std::function<void()> callBack;
    engine::Ref<engine::SceneObject> model;

    engine::Ref<engine::UiRect> recTrans_char;
    engine::Ref<engine::Image> image_NameGrade;
    RoleScreenParts::MainSkillBlock skillInfo;
    engine::Ref<engine::Text> text_Attack;
    engine::Ref<engine::Text> text_AddAttack;
    std::array<Preview, PreviewCount> previews;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickReturn();

private:
    bool shown = false;
};
