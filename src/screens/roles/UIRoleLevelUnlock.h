#pragma once
#include <string>

#include "screens/roles/RoleShowcaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct PlayerCharacterConfig;

/// The showcase of a role just unlocked: its model, name, grade and description.
/// Shown with [0] `int` role. The top bar is hidden from the show until the player
/// leaves with the return button.
class UIRoleLevelUnlock : public RoleShowcaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_RoleLevelUnlock";
    static constexpr const char* TitleSprite = "yijiesuo";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    const PlayerCharacterConfig* config = nullptr;

    engine::Ref<engine::Image> image_unlockTitle;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Grade;
    engine::Ref<engine::Text> text_Des;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReturn();
};
