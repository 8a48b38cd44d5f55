#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/roles/ExComStar.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/HotFix/BaseUI.h"

struct PlayerCharacterConfig;

/// The showcase of a star just gained: the role's model, its new star row, its main
/// skill and the attack the next level adds. Opened by the role manager with
/// [0] `int` role, [1] `std::function<void()>` follow-up or none; the follow-up runs
/// once when the showcase closes. The top bar is hidden while it is open.
class UIRoleRankUp : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_RoleRankUp";
    static constexpr const char* TitleSprite = "jingjiechengg";
    static int RegistSystem(const std::string& className);

    int roleID = 0;
    const PlayerCharacterConfig* config = nullptr;
    engine::Ref<engine::SceneObject> model;
    std::function<void()> callBack;

    engine::Ref<engine::UiRect> recTrans_char;
    std::unique_ptr<ExComStar> exCom_Star;
    engine::Ref<engine::Image> image_NameGrade;
    RoleScreenParts::MainSkillBlock skillInfo;
    engine::Ref<engine::Text> text_Attack;
    engine::Ref<engine::Text> text_AddAttack;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReturn();
};
