#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"

struct PlayerCharacterConfig;

/// The showcase of a role just unlocked: its model, name, grade and description.
/// Shown with [0] `int` role. The top bar is hidden from the show until the player
/// leaves with the return button.
class UIRoleLevelUnlock : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_RoleLevelUnlock";
    static constexpr const char* TitleSprite = "yijiesuo";
    static int RegistSystem(const std::string& className);

    int roleID = 0;
    const PlayerCharacterConfig* config = nullptr;
    engine::Ref<engine::SceneObject> model;

    engine::Ref<engine::Image> image_unlockTitle;
    engine::Ref<engine::UiRect> recTrans_char;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Grade;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReturn();
};
